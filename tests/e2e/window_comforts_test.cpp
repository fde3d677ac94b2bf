// The game's window as a player meets it: the game's name as its title, in
// the game's language; the program's own pointer as the system's cursor, at
// the picture's scale, shown only where the program shows it (not over the
// title, not while it draws a window being dragged); the window's size
// remembered from one game to the next, and a damaged settings file passed
// over with one line and left as it was.
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

#include "hosts/sdl/pointer_cursor.h"
#include "hosts/view/view_rect.h"
#include "tests/e2e/scratch.h"
#include "tests/e2e/x_session.h"

namespace e2e {
namespace {

namespace fs = std::filesystem;

const fs::path GAME = fs::path(BOURSE_BINARY_DIR) / "bourse";

bool IsTheArrowFor(const CursorImage& shown, const host::ViewRect& view) {
  const host::CursorImage arrow = host::PointerCursorImage(view);
  return shown.width == arrow.width && shown.height == arrow.height && shown.xhot == 0 &&
         shown.yhot == 0 && shown.pixels == arrow.pixels;
}

TEST(WindowComforts, TheCursorIsTheProgramsPointerShownWhereItIsShown) {
  XSession x;
  if (!x.ok()) GTEST_SKIP() << "Xvfb did not start";
  const Scratch scratch;
  x.Launch(GAME, scratch.DataCopy("data"));
  const Window w = x.WaitForWindow(20);
  ASSERT_NE(w, 0u) << "no window appeared";
  EXPECT_EQ(x.Title(w), "Биржа");
  int width = 0, height = 0;
  ASSERT_TRUE(x.Size(w, width, height));
  const host::ViewRect view = host::LetterboxRect(width, height);
  auto at = [&](int sx, int sy, int& wx, int& wy) {
    wx = view.x + (2 * sx + 1) * view.w / 1280;
    wy = view.y + (2 * sy + 1) * view.h / 700;
  };

  // Over the title picture the program shows no pointer.
  ASSERT_TRUE(x.MovePointer(w, width / 2, height / 2));
  std::this_thread::sleep_for(std::chrono::milliseconds(500));
  EXPECT_FALSE(x.Cursor().visible()) << "a cursor over the title";

  ASSERT_TRUE(x.Key(w, "space"));
  EXPECT_TRUE(Within(10, [&] { return IsTheArrowFor(x.Cursor(), view); }))
      << "no arrow on the board: " << x.Cursor().width << "x" << x.Cursor().height;

  // Dragging the company list by its title bar: the program hides its
  // pointer while it draws the moving outline, and shows it after.
  ASSERT_TRUE(x.Key(w, "F3"));
  x.Settled(w);
  int wx, wy;
  at(440, 108, wx, wy);
  ASSERT_TRUE(x.Pointer(w, wx, wy, "mousedown 1 sleep 0.1"));
  at(400, 100, wx, wy);
  ASSERT_TRUE(x.Pointer(w, wx, wy, "sleep 0.1"));
  EXPECT_TRUE(Within(5, [&] { return !x.Cursor().visible(); })) << "a cursor during the drag";
  ASSERT_TRUE(x.Pointer(w, wx, wy, "mouseup 1"));
  EXPECT_TRUE(Within(5, [&] { return IsTheArrowFor(x.Cursor(), view); })) << "none after it";

  x.RequestClose(w);
  EXPECT_EQ(x.WaitForExit(20), 0);
}

// The title is the game's name in the language it plays in: the English
// one where the locale is English.
TEST(WindowComforts, TheTitleIsInTheGamesLanguage) {
  XSession x;
  if (!x.ok()) GTEST_SKIP() << "Xvfb did not start";
  const Scratch scratch;
  x.Launch(GAME, scratch.DataCopy("data"), {.env = {"LANG=en_US.UTF-8"}});
  const Window w = x.WaitForWindow(20);
  ASSERT_NE(w, 0u) << "no window appeared";
  EXPECT_EQ(x.Title(w), "Bourse");
  x.RequestClose(w);
  EXPECT_EQ(x.WaitForExit(20), 0);
}

TEST(WindowComforts, TheWindowsSizeIsRememberedAndADamagedFileLeftAlone) {
  XSession x;
  if (!x.ok()) GTEST_SKIP() << "Xvfb did not start";
  const Scratch scratch;
  const fs::path data = scratch.DataCopy("data");
  const fs::path settings = x.configHome() / "bourse/window.conf";
  auto sizeOf = [&](Window w) {
    int width = 0, height = 0;
    x.Size(w, width, height);
    return std::to_string(width) + "x" + std::to_string(height);
  };

  x.Launch(GAME, data);
  Window w = x.WaitForWindow(20);
  ASSERT_NE(w, 0u);
  const std::string first = sizeOf(w);
  const std::string resize =
      "DISPLAY=" + x.displayName() + " xdotool windowsize " + std::to_string(w) + " 900 600";
  ASSERT_EQ(std::system(resize.c_str()), 0);
  EXPECT_TRUE(Within(10, [&] { return sizeOf(w) == "900x600"; })) << sizeOf(w);
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  x.RequestClose(w);
  ASSERT_EQ(x.WaitForExit(20), 0);
  EXPECT_NE(ReadText(settings).find("\nsize = 900x600\n"), std::string::npos) << ReadText(settings);

  x.Launch(GAME, data);
  w = x.WaitForWindow(20);
  ASSERT_NE(w, 0u);
  EXPECT_EQ(sizeOf(w), "900x600");
  x.RequestClose(w);
  ASSERT_EQ(x.WaitForExit(20), 0);

  const std::string damaged = "size = 900x600\nsize = 900 x 600\n";
  std::ofstream(settings, std::ios::binary) << damaged;
  const fs::path err = scratch.dir() / "err.txt";
  x.Launch(GAME, data, {{}, {}, err});
  w = x.WaitForWindow(20);
  ASSERT_NE(w, 0u);
  EXPECT_EQ(sizeOf(w), first);
  x.RequestClose(w);
  ASSERT_EQ(x.WaitForExit(20), 0);
  // One line of ours (a sanitizer build may add its report after it).
  const std::string said = ReadText(err);
  EXPECT_EQ(said.substr(0, said.find('\n') + 1),
            "bourse: ignoring the settings file " + settings.string() +
                ": line 2: size is not WxH (it is left as it is)\n");
  EXPECT_EQ(said.find("bourse:", 1), std::string::npos) << said;
  EXPECT_EQ(ReadText(settings), damaged);
}

}  // namespace
}  // namespace e2e
