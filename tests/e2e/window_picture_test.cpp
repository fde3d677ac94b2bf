// The real game's window shows exactly the virtual PC's picture, whichever
// way it reaches the window: after cell changes, pointer moves and a window
// dragged by its title bar, the window of each presenter, at each scaling,
// is pixel for pixel bourse-headless's shot of the same game scaled as the
// CPU scales it (GL's linear step on Mesa's software renderer rounds alike).
// The pointer is the system's cursor there, outside the grab.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "hosts/view/frame_scaler.h"
#include "hosts/view/view_rect.h"
#include "tests/e2e/scratch.h"
#include "tests/e2e/x_session.h"
#include "tests/scenario/headless_run.h"

namespace e2e {
namespace {

namespace fs = std::filesystem;

// The same game in both programs: the clock's first reading seeds it.
constexpr const char* CLOCK = "10:00:00.00";

struct Point {
  int x, y;
};
// Cell changes on the order table, then the company list, which is dragged
// by its title bar from the first place to the last.
const char* const KEYS[] = {"Up", "Up", "Tab", "Up", "Tab", "Down", "F3"};
const Point MOVES[] = {{100, 200}, {250, 150}, {600, 30}};
const Point DRAG[] = {{440, 108}, {420, 100}, {360, 80}, {300, 60}};
const Point REST = {200, 300};

std::string HeadlessScript(const std::string& shot) {
  std::string s = "key Space\n";
  for (const char* k : KEYS) s += std::string("key ") + k + "\n";
  auto move = [](const Point& p) {
    return "move " + std::to_string(p.x) + " " + std::to_string(p.y) + "\n";
  };
  for (const Point& p : MOVES) s += move(p);
  s += move(DRAG[0]) + "down\n";
  for (size_t i = 1; i < std::size(DRAG); ++i) s += move(DRAG[i]);
  s += "up\n" + move(REST) + "shot " + shot + "\n";
  return s;
}

// The shot scaled as the window scales the picture, 0xRRGGBB.
std::vector<uint32_t> Scaled(const scenario::Screenshot& shot, host::ScaleMode mode, int w, int h) {
  std::vector<uint32_t> picture(shot.pixels.size());
  for (size_t i = 0; i < picture.size(); ++i)
    picture[i] = 0xFF000000 | shot.palette[shot.pixels[i]];
  host::FrameScaler scaler;
  scaler.SetOutput(mode, w, h);
  std::vector<uint32_t> window(static_cast<size_t>(w) * h, 0xFF000000);
  scaler.Draw(picture.data(), scaler.view(), window.data(), w);
  return window;
}

struct Showing {
  const char* presenter;
  host::ScaleMode mode;
  int w, h;
};

class WindowPicture : public ::testing::TestWithParam<Showing> {};

TEST_P(WindowPicture, IsTheHeadlessShotScaledAsTheWindowScalesIt) {
  const Showing& run = GetParam();
  scenario::Scratch headless;
  const scenario::RunResult made = headless.Run(HeadlessScript("shot.png"), {"--clock", CLOCK});
  ASSERT_EQ(made.exitCode, 0) << made.err;
  const std::vector<uint32_t> expected =
      Scaled(scenario::ReadPng(headless.file("shot.png")), run.mode, run.w, run.h);

  XSession x;
  if (!x.ok()) GTEST_SKIP() << "Xvfb did not start";
  const Scratch scratch;
  const fs::path err = scratch.dir() / "err.txt";
  const std::string size = std::to_string(run.w) + "x" + std::to_string(run.h);
  LaunchOptions launch;
  launch.args = {"--window", size, "--scale", host::ScaleModeName(run.mode)};
  launch.env = {std::string("BOURSE_CLOCK=") + CLOCK,
                std::string("BOURSE_PRESENTER=") + run.presenter};
  launch.err = err;
  x.Launch(fs::path(BOURSE_BINARY_DIR) / "bourse", scratch.DataCopy("data"), launch);
  const Window w = x.WaitForWindow(20);
  ASSERT_NE(w, 0u) << "no window appeared";
  int width = 0, height = 0;
  ASSERT_TRUE(x.Size(w, width, height));
  ASSERT_EQ(width, run.w);
  ASSERT_EQ(height, run.h);

  const host::ViewRect view = host::PictureRect(run.mode, run.w, run.h);
  auto at = [&](const Point& p) {  // a screen pixel's centre in the window
    return Point{view.x + static_cast<int>((p.x + 0.5) * view.w / 640),
                 view.y + static_cast<int>((p.y + 0.5) * view.h / 350)};
  };
  auto pointer = [&](const Point& p, const std::string& then) {
    const Point q = at(p);
    return x.Pointer(w, q.x, q.y, then);
  };
  x.Settled(w);
  ASSERT_TRUE(x.Key(w, "space"));
  x.Settled(w);
  for (const char* k : KEYS) ASSERT_TRUE(x.Key(w, k));
  x.Settled(w);  // the list is open: the drag starts on its title bar
  for (const Point& p : MOVES) ASSERT_TRUE(pointer(p, "sleep 0.05"));
  ASSERT_TRUE(pointer(DRAG[0], "mousedown 1 sleep 0.2"));
  for (size_t i = 1; i < std::size(DRAG); ++i) ASSERT_TRUE(pointer(DRAG[i], "sleep 0.1"));
  ASSERT_TRUE(pointer(DRAG[std::size(DRAG) - 1], "mouseup 1 sleep 0.1"));
  ASSERT_TRUE(pointer(REST, "sleep 0.1"));
  const WindowImage image = x.Settled(w);
  ASSERT_EQ(image.width, run.w);
  ASSERT_EQ(image.height, run.h);
  int worst = 0, off = 0;
  for (int y = 0; y < run.h; ++y) {
    for (int px = 0; px < run.w; ++px) {
      const uint32_t e = expected[static_cast<size_t>(y) * run.w + px];
      const Rgb& g = image.at(px, y);
      const int d = std::max({std::abs(g.r - int(e >> 16 & 0xFF)),
                              std::abs(g.g - int(e >> 8 & 0xFF)), std::abs(g.b - int(e & 0xFF))});
      worst = std::max(worst, d);
      off += d > 0;
    }
  }
  EXPECT_EQ(off, 0) << "the worst by " << worst << " in a channel";
  x.RequestClose(w);
  EXPECT_EQ(x.WaitForExit(20), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Presenters, WindowPicture,
    ::testing::Values(Showing{"framebuffer", host::ScaleMode::Integer, 1280, 700},
                      Showing{"framebuffer", host::ScaleMode::Sharp, 1280, 960},
                      Showing{"renderer", host::ScaleMode::Integer, 1280, 700},
                      Showing{"renderer", host::ScaleMode::Sharp, 1280, 960}),
    [](const ::testing::TestParamInfo<Showing>& info) {
      return std::string(info.param.presenter) + "_" + host::ScaleModeName(info.param.mode);
    });

}  // namespace
}  // namespace e2e
