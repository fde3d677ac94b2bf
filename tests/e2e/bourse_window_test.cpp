// The real game in a desktop window (on a private X server): past the title
// with a key, the exchange board scaled into the window, closed by the
// window's close request, from the build and as installed; and with every
// kind of window open over a temporary file, closed or hung up; clicks on
// the company list as a touchpad makes them, a quick right tap on a link,
// and keyboard moves each started by one press of Scroll Lock or F12.
#include <gtest/gtest.h>
#include <signal.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "tests/e2e/scratch.h"
#include "tests/e2e/x_session.h"

namespace e2e {
namespace {

namespace fs = std::filesystem;

// A screen pixel's centre, mapped into the 4:3 picture letterboxed in the window.
struct Letterbox {
  double ox, oy, scaleX, scaleY;
  explicit Letterbox(const WindowImage& image) {
    double w = image.width, h = image.height;
    if (w * 3 > h * 4) {
      w = h * 4 / 3;
    } else {
      h = w * 3 / 4;
    }
    ox = (image.width - w) / 2;
    oy = (image.height - h) / 2;
    scaleX = w / 640;
    scaleY = h / 350;
  }
  int X(double x) const { return static_cast<int>(ox + (x + 0.5) * scaleX); }
  int Y(double y) const { return static_cast<int>(oy + (y + 0.5) * scaleY); }
};

bool Near(const Rgb& a, const Rgb& b) {
  return std::abs(a.r - b.r) < 40 && std::abs(a.g - b.g) < 40 && std::abs(a.b - b.b) < 40;
}

constexpr Rgb WHITE = {255, 255, 255};      // colour 0 under the game palette
constexpr Rgb BLACK = {0, 0, 0};            // colour 15
constexpr Rgb LIGHT_CYAN = {85, 255, 255};  // colour 5, the calendar bars

// The share of a screen rectangle's area whose window pixels are near `colour`.
double Share(const WindowImage& image, int x1, int y1, int x2, int y2, const Rgb& colour) {
  const Letterbox box(image);
  int hits = 0, total = 0;
  for (int y = box.Y(y1); y <= box.Y(y2); ++y) {
    for (int x = box.X(x1); x <= box.X(x2); ++x) {
      hits += Near(image.at(x, y), colour);
      ++total;
    }
  }
  return total ? static_cast<double>(hits) / total : 0.0;
}

bool ShowsBoard(const WindowImage& image) {
  if (image.width == 0) return false;
  const Letterbox box(image);
  return Near(image.at(box.X(477), box.Y(240)), BLACK) &&     // trading window's shadow
         Near(image.at(box.X(460), box.Y(250)), WHITE) &&     // its inside
         Near(image.at(box.X(395), box.Y(140)), WHITE) &&     // the quotes window's inside
         Near(image.at(box.X(405), box.Y(100)), BLACK) &&     // its shadow
         Share(image, 105, 326, 210, 341, LIGHT_CYAN) > 0.5;  // the month bar
}

// What the game left in a directory: temporary files, private directories.
std::vector<std::string> LeftOver(const fs::path& dir) {
  std::vector<std::string> found;
  std::error_code ec;
  for (fs::recursive_directory_iterator e(dir, ec), end; !ec && e != end; e.increment(ec)) {
    const std::string name = e->path().filename().string();
    if (e->path().extension() == ".trm" || name.rfind("bourse-", 0) == 0) found.push_back(name);
  }
  return found;
}

// `program` started in an empty directory: the title until a key, the board,
// then the close request; it leaves no temporary file in `data`, where it
// must have found its data files by itself.
void TitleKeyBoardAndClose(const fs::path& program, const fs::path& data) {
  XSession x;
  if (!x.ok()) GTEST_SKIP() << "Xvfb did not start";
  const e2e::Scratch scratch;
  const fs::path dir = scratch.Dir("play");

  x.Launch(program, dir);
  const Window w = x.WaitForWindow(20);
  ASSERT_NE(w, 0u) << "no window appeared";
  // The title waits for a key: give it time to show, then it must still wait.
  std::this_thread::sleep_for(std::chrono::milliseconds(500));
  EXPECT_FALSE(ShowsBoard(x.Grab(w)));

  ASSERT_TRUE(x.Key(w, "space"));
  bool board = false;
  for (int i = 0; i < 100 && !board; ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    board = ShowsBoard(x.Grab(w));
  }
  EXPECT_TRUE(board) << "the exchange board did not show";

  x.RequestClose(w);
  EXPECT_EQ(x.WaitForExit(20), 0);
  EXPECT_EQ(LeftOver(data), std::vector<std::string>{});
  EXPECT_EQ(LeftOver(dir), std::vector<std::string>{});
}

TEST(BourseWindow, TitleKeyBoardAndClose) {
  TitleKeyBoardAndClose(fs::path(BOURSE_BINARY_DIR) / "bourse", BOURSE_DATA_DIR);
}

TEST(BourseWindow, InstalledGameFindsItsData) {
  const e2e::Scratch scratch;
  const fs::path prefix = scratch.Dir("prefix");
  const std::string install = std::string("'") + CMAKE_COMMAND + "' --install '" +
                              BOURSE_BINARY_DIR + "' --prefix '" + prefix.string() + "' >/dev/null";
  ASSERT_EQ(std::system(install.c_str()), 0) << install;
  TitleKeyBoardAndClose(prefix / "games/bourse", prefix / "share/bourse");
}

bool TemporaryFileInUse(const fs::path& dir) {
  std::error_code ec;
  for (fs::recursive_directory_iterator e(dir, ec), end; !ec && e != end; e.increment(ec)) {
    if (e->path().extension() == ".trm") return true;
  }
  return false;
}

// A scratch directory holding a copy of the build's data, for a game that
// must leave nothing behind in it.
fs::path DataCopy() {
  const fs::path dir =
      fs::temp_directory_path() / ("bourse-e2e-" + std::to_string(std::random_device{}()));
  fs::create_directories(dir);
  fs::copy(BOURSE_DATA_DIR, dir, fs::copy_options::recursive);
  return dir;
}

// The game started in its own copy of the data, past the title, with every
// kind of window the board opens over one another until the heap left sends
// a background to a file.
class GameWindows : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!x_.ok()) GTEST_SKIP() << "Xvfb did not start";
    dir_ = DataCopy();
    program_ = x_.Launch(fs::path(BOURSE_BINARY_DIR) / "bourse", dir_);
    window_ = x_.WaitForWindow(20);
    ASSERT_NE(window_, 0u) << "no window appeared";
    ASSERT_TRUE(x_.Key(window_, "space"));
    bool board = false;
    for (int i = 0; i < 100 && !board; ++i) {
      std::this_thread::sleep_for(std::chrono::milliseconds(100));
      board = ShowsBoard(x_.Grab(window_));
    }
    ASSERT_TRUE(board) << "the exchange board did not show";
    for (const char* key : {"F3", "Return", "F4", "F5", "F6"}) ASSERT_TRUE(x_.Key(window_, key));
    bool inUse = false;
    for (int i = 0; i < 100 && !inUse; ++i) {
      std::this_thread::sleep_for(std::chrono::milliseconds(100));
      inUse = TemporaryFileInUse(dir_);
    }
    ASSERT_TRUE(inUse) << "no background went to a file";
  }
  void TearDown() override {
    if (!dir_.empty()) fs::remove_all(dir_);
  }

  XSession x_;
  fs::path dir_;
  pid_t program_ = -1;
  Window window_ = 0;
};

TEST_F(GameWindows, TheCloseButtonEndsWithZeroAndLeavesNothing) {
  x_.RequestClose(window_);
  EXPECT_EQ(x_.WaitForExit(20), 0);
  EXPECT_EQ(LeftOver(dir_), std::vector<std::string>{});
}

// A closed terminal: the game ends cleanly with the signal's own status.
TEST_F(GameWindows, AHangupEndsWithItsStatusAndLeavesNothing) {
  kill(program_, SIGHUP);
  EXPECT_EQ(x_.WaitForExit(20), 128 + SIGHUP);
  EXPECT_EQ(LeftOver(dir_), std::vector<std::string>{});
}

// WIN_COMPANY_LIST's text row r, 1..6, and the inside of the company chart
// that opens over it.
struct ScreenRect {
  int x1, y1, x2, y2;
};
ScreenRect ListRow(int row) {
  const int top = 122 + 14 * (row - 1);
  return {344, top, 503, top + 13};
}
constexpr ScreenRect COMPANY_CHART_INSIDE = {17, 69, 513, 219};
constexpr Rgb GREEN = {0, 170, 0};  // colour 3, the chart's bars of Texaco

double Share(const WindowImage& image, const ScreenRect& r, const Rgb& colour) {
  return Share(image, r.x1, r.y1, r.x2, r.y2, colour);
}
// The list row shown inverted, 0 if none.
int CursorRow(const WindowImage& image) {
  for (int row = 1; row <= 6; ++row) {
    if (Share(image, ListRow(row), BLACK) > 0.5) return row;
  }
  return 0;
}
bool ShowsTexacoChart(const WindowImage& image) {
  return CursorRow(image) == 0 && Share(image, COMPANY_CHART_INSIDE, GREEN) > 0.001;
}

// The game past the title, on the board.
class Board : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!x_.ok()) GTEST_SKIP() << "Xvfb did not start";
    dir_ = DataCopy();
    x_.Launch(fs::path(BOURSE_BINARY_DIR) / "bourse", dir_);
    window_ = x_.WaitForWindow(20);
    ASSERT_NE(window_, 0u) << "no window appeared";
    ASSERT_TRUE(x_.Key(window_, "space"));
    ASSERT_TRUE(Within(10, [&] { return ShowsBoard(Grab()); })) << "the board did not show";
  }
  void TearDown() override {
    if (!dir_.empty()) fs::remove_all(dir_);
  }

  WindowImage Grab() { return image_ = x_.Grab(window_); }
  // xdotool's pointer `actions` at screen pixel (x, y).
  bool PointerAt(int x, int y, const std::string& actions) {
    const Letterbox box(Grab());
    return x_.Pointer(window_, box.X(x), box.Y(y), actions);
  }

  XSession x_;
  fs::path dir_;
  Window window_ = 0;
  WindowImage image_;
};

// The same with the company list open, its cursor on BBS.
class CompanyList : public Board {
 protected:
  void SetUp() override {
    Board::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    ASSERT_TRUE(x_.Key(window_, "F3"));
    ASSERT_TRUE(Within(10, [&] { return CursorRow(Grab()) == 1; })) << "the list did not open";
  }
  // Clicks of 5 ms, 60 ms from one press to the next, on Texaco's row.
  bool ClickTexaco(int clicks) {
    std::string actions;
    for (int i = 0; i < clicks; ++i) {
      actions += (i ? " sleep 0.055 " : "") + std::string("mousedown 1 sleep 0.005 mouseup 1");
    }
    return PointerAt(400, 198, actions);
  }
};

TEST_F(CompanyList, OneClickOnAnotherCompanyMovesTheCursorOnly) {
  ASSERT_TRUE(ClickTexaco(1));
  EXPECT_TRUE(Within(10, [&] { return CursorRow(Grab()) == 6; })) << "the cursor did not move";
  // Past the wait for a second click: still the list.
  std::this_thread::sleep_for(std::chrono::milliseconds(1000));
  EXPECT_EQ(CursorRow(Grab()), 6);
  EXPECT_FALSE(ShowsTexacoChart(image_));
}

// The wheel, as the program's own Down: one notch, one row.
TEST_F(CompanyList, TwoWheelNotchesDownMoveTheCursorTwoRows) {
  const Letterbox box(Grab());
  ASSERT_TRUE(x_.Pointer(window_, box.X(400), box.Y(150), "click 5 sleep 0.1 click 5"));
  EXPECT_TRUE(Within(10, [&] { return CursorRow(Grab()) == 3; })) << "row " << CursorRow(image_);
}

TEST_F(CompanyList, AQuickDoubleClickOnAnotherCompanyOpensItsChart) {
  ASSERT_TRUE(ClickTexaco(2));
  EXPECT_TRUE(Within(10, [&] { return ShowsTexacoChart(Grab()); })) << "no chart of Texaco";
}

constexpr Rgb DARK_BLUE = {0, 0, 170};  // colour 8: title labels, the picture's title bar

// The help's first topic shows white where its picture topic, the board in
// miniature, has its title bar; the first link leads there.
constexpr ScreenRect HELP_TITLE_ROW = {400, 124, 480, 132};
constexpr int HELP_FIRST_LINK_X = 200, HELP_FIRST_LINK_Y = 241;

TEST_F(Board, AQuickRightTapOnALinkFollowsIt) {
  ASSERT_TRUE(x_.Key(window_, "F1"));
  ASSERT_TRUE(Within(10, [&] { return Share(Grab(), HELP_TITLE_ROW, WHITE) > 0.9; })) << "no help";
  ASSERT_TRUE(PointerAt(HELP_FIRST_LINK_X, HELP_FIRST_LINK_Y, "click 3"));
  EXPECT_TRUE(Within(10, [&] { return Share(Grab(), HELP_TITLE_ROW, DARK_BLUE) > 0.9; }))
      << "the link was not followed";
}

// The prices chart's title label, at its first place and after moves of
// five steps up.
constexpr int CHART_LABEL_X = 205, CHART_LABEL_Y = 110, FIVE_STEPS = 20;

// The board with the prices chart open.
class PricesChart : public Board {
 protected:
  void SetUp() override {
    Board::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    ASSERT_TRUE(x_.Key(window_, "F4"));
    ASSERT_TRUE(Within(10, [&] { return LabelAt(Grab(), CHART_LABEL_Y); })) << "no chart";
  }
  static bool LabelAt(const WindowImage& image, int y) {
    const Letterbox box(image);
    return Near(image.at(box.X(CHART_LABEL_X), box.Y(y)), DARK_BLUE);
  }
  // One press of `lockKey` starts each move, the second as the first.
  void MoveTwice(const std::string& lockKey) {
    for (int move = 1; move <= 2; ++move) {
      SCOPED_TRACE(move);
      ASSERT_TRUE(x_.Key(window_, lockKey + " Up Up Up Up Up Return"));
      const int y = CHART_LABEL_Y - move * FIVE_STEPS;
      ASSERT_TRUE(Within(10, [&] {
        return LabelAt(Grab(), y) && !LabelAt(image_, y + FIVE_STEPS);
      })) << "the chart did not move";
    }
  }
};

// The program clears the flag when a move ends, whatever the key's light says.
TEST_F(PricesChart, EveryPressOfScrollLockStartsAMove) {
  MoveTwice("Scroll_Lock");
}

// For keyboards without Scroll Lock.
TEST_F(PricesChart, F12IsScrollLock) {
  MoveTwice("F12");
}

}  // namespace
}  // namespace e2e
