// The journal of a game played in the real window (on a private X server):
// replayed by bourse-headless it ends in the very state and picture the
// window had, and a game killed mid-month is offered at the next start and
// goes on from the board the player last saw.
#include <gtest/gtest.h>
#include <signal.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "tests/e2e/scratch.h"
#include "tests/e2e/window_picture.h"
#include "tests/e2e/x_session.h"
#include "tests/scenario/headless_run.h"

namespace e2e {
namespace {

namespace fs = std::filesystem;

void Pause(int ms) {
  std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

// The screen pixels whose window colour is not the shot's colour there
// (the nearest of the shot's palette at the pixel's centre), outside the
// pointer's box at (px, py).
int Differences(const WindowImage& image, const scenario::Screenshot& shot, int px, int py) {
  const Letterbox box(image);
  int differ = 0;
  for (int y = 0; y < shot.height; ++y) {
    for (int x = 0; x < shot.width; ++x) {
      if (x >= px - 2 && x < px + 14 && y >= py - 2 && y < py + 20) continue;
      const Rgb& c = image.at(box.X(x), box.Y(y));
      int best = 0, bestDistance = 1 << 30;
      for (int i = 0; i < 16; ++i) {
        const uint32_t p = shot.palette[i];
        const int dr = c.r - static_cast<int>(p >> 16), dg = c.g - static_cast<int>(p >> 8 & 255),
                  db = c.b - static_cast<int>(p & 255);
        const int d = dr * dr + dg * dg + db * db;
        if (d < bestDistance) {
          bestDistance = d;
          best = i;
        }
      }
      differ += best != shot.at(x, y);
    }
  }
  return differ;
}

class JournalWindow : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!x_.ok()) GTEST_SKIP() << "Xvfb did not start";
    data_ = scratch_.DataCopy("data");
  }

  // The game started anew in its copy of the data, `args` given.
  void Start(const std::vector<std::string>& args = {}) {
    program_ = x_.Launch(fs::path(BOURSE_BINARY_DIR) / "bourse", data_, {.args = args});
    window_ = x_.WaitForWindow(20);
    ASSERT_NE(window_, 0u) << "no window appeared";
  }
  WindowImage Grab() { return x_.Grab(window_); }
  void Keys(std::initializer_list<const char*> keys, int ms = 150) {
    for (const char* k : keys) {
      ASSERT_TRUE(x_.Key(window_, k)) << k;
      Pause(ms);
    }
  }
  // xdotool's `actions` with the pointer on screen pixel (x, y) first.
  void Mouse(int x, int y, const std::string& actions) {
    const Letterbox box(Grab());
    ASSERT_TRUE(x_.Pointer(window_, box.X(x), box.Y(y), actions));
    Pause(200);
  }
  std::string MoveTo(int x, int y) {
    const Letterbox box(Grab());
    return "mousemove --window " + std::to_string(window_) + " " + std::to_string(box.X(x)) + " " +
           std::to_string(box.Y(y));
  }
  void AwaitBoard() {
    ASSERT_TRUE(Within(10, [&] { return ShowsBoard(Grab()); })) << "the board did not show";
  }
  fs::path Journal() const { return x_.stateHome() / "bourse/current.journal"; }

  XSession x_;
  Scratch scratch_;
  fs::path data_;
  pid_t program_ = -1;
  Window window_ = 0;
};

// The title, orders by keys and by the mouse, a month close, help with a
// link followed and its window dragged, the price chart, three months in
// all; the window closed. Replayed, the journal ends where the window did.
TEST_F(JournalWindow, ReplayedHeadlessItEndsInTheWindowsStateAndPicture) {
  const fs::path live = scratch_.dir() / "live.json";
  Start({"--dump-state", live.string()});
  Keys({"space"});
  AwaitBoard();
  Keys({"Tab", "Up", "Up", "Up", "Tab", "Up"});
  Mouse(270, 225, "click 1");                                     // Nectar's quantity
  Mouse(72, 298, "click 1 sleep 0.1 click 1 sleep 0.1 click 1");  // raise it
  Mouse(36, 298, "click 1");                                      // lower it once
  Keys({"Return"}, 400);                                          // the month's close, its offers
  Keys({"Escape", "F1", "Tab", "Return"}, 300);
  Mouse(300, 107,
        "mousedown 1 sleep 0.1 " + MoveTo(250, 90) + " sleep 0.1 " + MoveTo(200, 80) +
            " sleep 0.1 mouseup 1");
  Keys({"Escape", "F4"}, 300);
  Mouse(300, 70, "mousedown 1 sleep 0.1 " + MoveTo(320, 100) + " sleep 0.1 mouseup 1");
  Keys({"Escape", "Return"}, 400);
  Keys({"Escape", "Return"}, 400);
  Keys({"Escape"});
  Mouse(630, 20, "");  // the pointer out of the way
  Pause(500);
  const WindowImage picture = Grab();
  x_.RequestClose(window_);
  ASSERT_EQ(x_.WaitForExit(20), 0);
  // All of it reached the program: windows dragged, a document browsed.
  const std::string journal = scenario::ReadText(Journal());
  for (const char* part : {" move m", " browser k9,", " main p0", " main k13,"}) {
    EXPECT_NE(journal.find(part), std::string::npos) << part;
  }

  scenario::Scratch replay;
  const scenario::RunResult r =
      replay.Run("shot last.png\nstate last.json\n", {"--replay", Journal().string()});
  ASSERT_EQ(r.exitCode, 0) << r.err;
  EXPECT_EQ(r.err, "");
  const std::string state = scenario::ReadText(replay.file("last.json"));
  EXPECT_NE(state.find("\"month\": 3"), std::string::npos) << state;
  EXPECT_EQ(state, scenario::ReadText(live));
  EXPECT_EQ(Differences(picture, replay.Shot("last.png"), 630, 20), 0);
}

// Killed mid-month: the next start asks after the title; yes shows the
// very board the player last saw, and the game goes on in the same journal.
TEST_F(JournalWindow, KilledMidMonthTheNextStartResumesTheSameBoard) {
  Start();
  Keys({"space"});
  AwaitBoard();
  Keys({"Return"}, 400);
  Keys({"Escape", "Tab", "Up", "Up", "F3", "Down", "Down"});
  Pause(500);
  const WindowImage before = Grab();
  kill(program_, SIGKILL);
  ASSERT_EQ(x_.WaitForExit(20), -1);

  Start();
  Pause(500);
  EXPECT_FALSE(ShowsBoard(Grab()));
  Keys({"space"}, 500);
  EXPECT_FALSE(ShowsBoard(Grab())) << "no question after the title";
  const auto asked = fs::file_size(Journal());
  Keys({"l"}, 0);
  ASSERT_TRUE(Within(10, [&] { return Grab().pixels == before.pixels; }))
      << "not the board the player last saw";
  Keys({"Escape", "F4"}, 500);
  EXPECT_GT(fs::file_size(Journal()), asked) << "the game did not go on in its journal";
  x_.RequestClose(window_);
  EXPECT_EQ(x_.WaitForExit(20), 0);
}

// A journal shown in the window as it was played, faster with +, to its
// end, where the picture is the game's last; Esc ends it; nothing written.
TEST_F(JournalWindow, AReplayInTheWindowShowsTheGameToItsEndAndWritesNothing) {
  scenario::Scratch recorded;
  const fs::path journal = recorded.file("game.journal");
  const scenario::RunResult r = recorded.Run(
      "key Space\nkey Tab\nkey Up\nwait 500\nkey Enter\nwait 1000\nkey Esc\nkey F4\nwait 800\n"
      "shot end.png\n",
      {"--record", journal.string()});
  ASSERT_EQ(r.exitCode, 0) << r.err;
  const std::string before = scenario::ReadText(journal);
  const scenario::Screenshot end = recorded.Shot("end.png");

  Start({"--replay", journal.string()});
  Keys({"plus", "plus"});
  EXPECT_TRUE(Within(20, [&] { return Differences(Grab(), end, -100, -100) == 0; }))
      << "the window did not come to the game's last picture";
  Keys({"Escape"});
  EXPECT_EQ(x_.WaitForExit(20), 0);
  EXPECT_EQ(scenario::ReadText(journal), before);
  EXPECT_FALSE(fs::exists(x_.stateHome() / "bourse/current.journal"));
}

}  // namespace
}  // namespace e2e
