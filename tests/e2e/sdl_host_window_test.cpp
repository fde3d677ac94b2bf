// The SDL host in a real window (on a private X server): the picture with
// its colours in place, the pointer as the system's cursor, typed keys as PC
// codes, and the close button ending the program cleanly.
#include <gtest/gtest.h>
#include <signal.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <random>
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

// EGA colours of the bars: 4 red, 2 green, 1 blue, 62 light yellow, 56 dark
// grey, 7 light grey, 5 magenta, 3 cyan.
const Rgb BARS[8] = {{170, 0, 0},  {0, 170, 0},     {0, 0, 170},   {255, 255, 85},
                     {85, 85, 85}, {170, 170, 170}, {170, 0, 170}, {0, 170, 170}};

bool Same(const Rgb& a, const Rgb& b, int tolerance = 8) {
  return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance &&
         std::abs(a.b - b.b) <= tolerance;
}

std::string Describe(const Rgb& c) {
  return std::to_string(c.r) + "," + std::to_string(c.g) + "," + std::to_string(c.b);
}

// The window pixel at the centre of screen pixel (x, y), for a 4:3 view
// letterboxed in the window.
struct View {
  double ox, oy, sx, sy;
  explicit View(const WindowImage& image) {
    double w = image.width, h = image.height;
    if (w * 3 > h * 4)
      w = h * 4 / 3;
    else
      h = w * 3 / 4;
    ox = (image.width - w) / 2;
    oy = (image.height - h) / 2;
    sx = w / 640;
    sy = h / 350;
  }
  int X(double x) const { return static_cast<int>(ox + (x + 0.5) * sx); }
  int Y(double y) const { return static_cast<int>(oy + (y + 0.5) * sy); }
};

bool ShowsBars(const WindowImage& image) {
  if (image.width == 0) return false;
  View v(image);
  for (int i = 0; i < 8; ++i) {
    if (!Same(image.at(v.X(i * 80 + 40), v.Y(100)), BARS[i])) return false;
  }
  return true;
}

bool Contains(const std::string& haystack, const std::string& needle) {
  return haystack.find(needle) != std::string::npos;
}

TEST(SdlHostWindow, PictureKeysPointerAndClose) {
  XSession x;
  if (!x.ok()) GTEST_SKIP() << "Xvfb did not start";
  const fs::path dir =
      fs::temp_directory_path() / ("bourse-sdl-e2e-" + std::to_string(std::random_device{}()));
  fs::create_directories(dir);
  const fs::path log = dir / "keys.log";

  x.Launch(E2E_SDL_APP, dir);
  const Window w = x.WaitForWindow(20);
  ASSERT_NE(w, 0u) << "no window appeared";
  ASSERT_TRUE(Within(10, [&] { return Contains(ReadText(log), "ready"); })) << ReadText(log);

  WindowImage image;
  EXPECT_TRUE(Within(10, [&] { return ShowsBars(image = x.Grab(w)); })) << "the bars did not show";
  ASSERT_GT(image.width, 0);
  EXPECT_EQ(image.width * 3, image.height * 4) << image.width << "x" << image.height;
  View v(image);
  for (int i = 0; i < 8; ++i) {
    for (int y : {2, 175, 347}) {
      const Rgb& got = image.at(v.X(i * 80 + 40), v.Y(y));
      EXPECT_TRUE(Same(got, BARS[i])) << "bar " << i << " row " << y << ": " << Describe(got);
    }
  }

  // The pointer: moved into the middle, the cursor over the window is the
  // program's arrow at the picture's scale, and the picture has no arrow.
  const std::string move = "DISPLAY=" + x.displayName() + " xdotool mousemove --window " +
                           std::to_string(w) + " " + std::to_string(v.X(320)) + " " +
                           std::to_string(v.Y(175));
  ASSERT_EQ(std::system(move.c_str()), 0);
  const host::CursorImage arrow =
      host::PointerCursorImage(host::LetterboxRect(image.width, image.height));
  auto arrowShown = [&] {
    const CursorImage c = x.Cursor();
    return c.width == arrow.width && c.height == arrow.height && c.pixels == arrow.pixels;
  };
  EXPECT_TRUE(Within(10, arrowShown)) << "no arrow at the pointer";
  image = x.Grab(w);
  EXPECT_TRUE(Same(image.at(v.X(322), v.Y(180)), BARS[4]));

  // Keys: a character, an extended key, Shift+Tab, a Cyrillic letter (д, A4h).
  ASSERT_TRUE(x.Key(w, "a"));
  ASSERT_TRUE(x.Key(w, "F1"));
  ASSERT_TRUE(x.Key(w, "shift+Tab"));
  ASSERT_TRUE(x.Key(w, "Cyrillic_de"));
  const std::string expected = "ready\nkey 97\nkey 0\nkey 59\nkey 0\nkey 15\nkey 164\n";
  EXPECT_TRUE(Within(10, [&] { return ReadText(log) == expected; })) << ReadText(log);

  // A wide window: the picture keeps 4:3 between black bars.
  const std::string resize =
      "DISPLAY=" + x.displayName() + " xdotool windowsize " + std::to_string(w) + " 1000 500";
  ASSERT_EQ(std::system(resize.c_str()), 0);
  auto letterboxed = [&] {
    image = x.Grab(w);
    return image.width == 1000 && image.height == 500 && ShowsBars(image) &&
           Same(image.at(60, 250), {0, 0, 0}) && Same(image.at(940, 250), {0, 0, 0});
  };
  EXPECT_TRUE(Within(10, letterboxed)) << image.width << "x" << image.height;

  x.RequestClose(w);
  EXPECT_EQ(x.WaitForExit(20), 0);
  EXPECT_EQ(ReadText(log), expected + "exit hook\n");
  fs::remove_all(dir);
}

TEST(SdlHostWindow, SigtermEndsTheProgramCleanlyWithItsOwnStatus) {
  XSession x;
  if (!x.ok()) GTEST_SKIP() << "Xvfb did not start";
  const fs::path dir =
      fs::temp_directory_path() / ("bourse-sdl-e2e-" + std::to_string(std::random_device{}()));
  fs::create_directories(dir);
  const fs::path log = dir / "keys.log";
  const pid_t program = x.Launch(E2E_SDL_APP, dir);
  ASSERT_NE(x.WaitForWindow(20), 0u);
  ASSERT_TRUE(Within(10, [&] { return Contains(ReadText(log), "ready"); }));
  // Long enough for the program to be resting in its key wait, asleep.
  std::this_thread::sleep_for(std::chrono::milliseconds(500));
  kill(program, SIGTERM);
  EXPECT_EQ(x.WaitForExit(20), 128 + SIGTERM);
  EXPECT_EQ(ReadText(log), "ready\nexit hook\n");
  fs::remove_all(dir);
}

}  // namespace
}  // namespace e2e
