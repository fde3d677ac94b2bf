// What a windowed host shows costs what changed: the picture kept between
// presents with the rectangles that changed, and the CPU's scaling of those
// rectangles into the window, which must come out as scaling everything.
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <vector>

#include "hosts/view/frame_scaler.h"
#include "hosts/view/screen_frame.h"
#include "hosts/view/view_rect.h"
#include "platform/graph.h"
#include "platform/host_api.h"
#include "platform/machine_reset.h"

namespace {

using host::ScreenRect;
using Rects = std::vector<ScreenRect>;

constexpr int W = pc::SCREEN_WIDTH, H = pc::SCREEN_HEIGHT;

// Pages, palette and drawing state sit behind free functions, not in an object a test owns, so
// each test resets the machine before and after.
class FrameChanges : public ::testing::Test {
 protected:
  void SetUp() override {
    pc::ResetMachine();
    pc::InitGraph();
  }
  void TearDown() override { pc::ResetMachine(); }

  // Bar includes both corners: x from 100 to 120 paints 21 columns, which is why the expected
  // widths and heights below are one more than the difference.
  static void Box(int x1, int y1, int x2, int y2, int colour) {
    pc::SetFillStyle(pc::SOLID_FILL, colour);
    pc::Bar(x1, y1, x2, y2);
  }
};

TEST_F(FrameChanges, OnlyWhatChangedAndThePointersTwoPlaces) {
  host::ScreenFrame frame;
  EXPECT_EQ(frame.Update(false, 0, 0), (Rects{{0, 0, W, H}}));
  // The first update had nothing to compare with and reported the whole screen; this one finds
  // nothing drawn since and reports an empty list.
  EXPECT_EQ(frame.Update(false, 0, 0), Rects{});

  Box(100, 50, 120, 60, 4);
  EXPECT_EQ(frame.Update(false, 0, 0), (Rects{{100, 50, 21, 11}}));
  Box(100, 50, 120, 60, 4);  // drawn again as it was
  // Change is judged by the resulting pixels, not by drawing calls.
  EXPECT_EQ(frame.Update(false, 0, 0), Rects{});
  Box(10, 10, 12, 12, 1);
  Box(600, 300, 602, 340, 2);
  EXPECT_EQ(frame.Update(false, 0, 0), (Rects{{10, 10, 3, 3}, {600, 300, 3, 41}}));

  // The pointer: its first place, a step that overlaps it, a jump, away.
  EXPECT_EQ(frame.Update(true, 300, 200), (Rects{{300, 200, 11, 19}}));
  // Overlapping places merge: columns 300 to 310 and 305 to 315 give one rectangle 16 wide.
  EXPECT_EQ(frame.Update(true, 305, 200), (Rects{{300, 200, 16, 19}}));
  // Apart, they stay separate, the place left first and the new one second, though the new one is
  // higher up.
  EXPECT_EQ(frame.Update(true, 400, 100), (Rects{{305, 200, 11, 19}, {400, 100, 11, 19}}));
  // The 11 by 19 pointer is cut at the screen's edge: 640 - 635 and 350 - 345 leave 5 by 5.
  EXPECT_EQ(frame.Update(true, 635, 345), (Rects{{400, 100, 11, 19}, {635, 345, 5, 5}}));
  EXPECT_EQ(frame.Update(false, 635, 345), (Rects{{635, 345, 5, 5}}));

  const uint8_t grey[16] = {7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7};
  // The page's pixel values stay as they were, yet the colours they stand for change, so the whole
  // screen is reported.
  pc::SetAllPalette(grey);
  EXPECT_EQ(frame.Update(false, 0, 0), (Rects{{0, 0, W, H}}));
  frame.Invalidate();
  EXPECT_EQ(frame.Update(false, 0, 0), (Rects{{0, 0, W, H}}));
}

// Whatever the program does, the picture kept is the picture composed whole.
TEST_F(FrameChanges, ThePictureKeptIsAlwaysTheWholeComposition) {
  std::mt19937 random(22);
  auto below = [&](int n) { return static_cast<int>(random() % n); };
  host::ScreenFrame frame(host::PixelLayout::Abgr);
  std::vector<uint32_t> whole(static_cast<size_t>(W) * H);
  for (int step = 0; step < 200; ++step) {
    switch (below(6)) {
      case 0:
      case 1: {
        const int x = below(W), y = below(H);
        Box(x, y, x + below(80), y + below(30), below(16));
        break;
      }
      case 2:
        pc::PutPixel(below(W), below(H), below(16));
        break;
      case 3:
        // The page drawn on and the page shown are picked separately, so changes may pile up on a
        // hidden page and come into view at a later switch.
        pc::SetActivePage(below(2));
        break;
      case 4:
        pc::SetVisualPage(below(2));
        break;
      default: {
        uint8_t palette[16];
        for (uint8_t& c : palette) c = static_cast<uint8_t>(below(64));
        if (below(4) == 0) pc::SetAllPalette(palette);
        break;
      }
    }
    const bool shown = below(3) != 0;
    // px runs from -10 to 649 and py from -10 to 359, so the pointer is also tried partly and
    // wholly outside the screen.
    const int px = below(W + 20) - 10, py = below(H + 20) - 10;
    frame.Update(shown, px, py);
    host::ComposeFrame(whole.data(), host::PixelLayout::Abgr, shown, px, py);
    // An assertion, since each update builds on the picture kept before: after one wrong step the
    // later ones would prove nothing.
    ASSERT_TRUE(std::equal(whole.begin(), whole.end(), frame.pixels())) << "step " << step;
  }
}

std::vector<uint32_t> RandomPicture(std::mt19937& random) {
  std::vector<uint32_t> p(static_cast<size_t>(W) * H);
  for (uint32_t& c : p) c = 0xFF000000 | (random() & 0xFFFFFF);
  return p;
}

struct Output {
  host::ScaleMode mode;
  int w, h;
};
const Output OUTPUTS[] = {
    {host::ScaleMode::Sharp, 1280, 960},    {host::ScaleMode::Sharp, 1000, 500},
    {host::ScaleMode::Sharp, 320, 240},     {host::ScaleMode::Sharp, 1441, 1081},
    {host::ScaleMode::Integer, 1920, 1080}, {host::ScaleMode::Integer, 1280, 960},
    {host::ScaleMode::Integer, 500, 500},
};

// Redrawing only what a changed rectangle reaches leaves the window as
// drawing everything would.
TEST(FrameScaler, RedrawingWhatChangesReachEqualsRedrawingAll) {
  std::mt19937 random(350);
  for (const Output& o : OUTPUTS) {
    SCOPED_TRACE(std::to_string(o.w) + "x" + std::to_string(o.h));
    host::FrameScaler scaler;
    scaler.SetOutput(o.mode, o.w, o.h);
    std::vector<uint32_t> picture = RandomPicture(random);
    std::vector<uint32_t> window(static_cast<size_t>(o.w) * o.h), all = window;
    scaler.Draw(picture.data(), scaler.view(), window.data(), o.w);
    for (int step = 0; step < 20; ++step) {
      // The rectangle may stick out of the picture. The writes below are clipped, but r goes to
      // OutputFor with its overhang.
      const int x = static_cast<int>(random() % W), y = static_cast<int>(random() % H);
      const ScreenRect r{x, y, 1 + static_cast<int>(random() % 40),
                         1 + static_cast<int>(random() % 20)};
      for (int j = r.y; j < std::min(r.y + r.h, H); ++j) {
        for (int i = r.x; i < std::min(r.x + r.w, W); ++i)
          picture[j * W + i] = 0xFF000000 | random();
      }
      // A window pixel can blend neighbouring picture pixels, so the area redrawn may have to be
      // wider than the changed block itself.
      scaler.Draw(picture.data(), scaler.OutputFor(r), window.data(), o.w);
    }
    // The same final picture drawn once in full. A stale pixel left by the partial draws, or a
    // stray write into the border, shows as a difference.
    scaler.Draw(picture.data(), scaler.view(), all.data(), o.w);
    EXPECT_TRUE(window == all);
  }
}

TEST(FrameScaler, IntegerScalingGivesEveryPixelTheSameWholeBlock) {
  std::mt19937 random(2);
  const std::vector<uint32_t> picture = RandomPicture(random);
  host::FrameScaler scaler;
  // The image is 2 * 640 = 1280 by 3 * 350 = 1050, centred: (1920 - 1280) / 2 = 320 and (1080 -
  // 1050) / 2 = 15.
  scaler.SetOutput(host::ScaleMode::Integer, 1920, 1080);  // 2x3 at (320, 15)
  std::vector<uint32_t> window(1920 * 1080, 0);
  scaler.Draw(picture.data(), scaler.view(), window.data(), 1920);
  int wrong = 0;
  for (int y = 0; y < 1080; ++y) {
    for (int x = 0; x < 1920; ++x) {
      const bool inside = x >= 320 && x < 1600 && y >= 15 && y < 1065;
      // Integer division sends each block back to its source: window (325, 20) is picture column 5
      // / 2 = 2, row 5 / 3 = 1. The border must still hold the zero it began with.
      const uint32_t want = inside ? picture[(y - 15) / 3 * W + (x - 320) / 2] : 0;
      wrong += window[y * 1920 + x] != want;
    }
  }
  EXPECT_EQ(wrong, 0);
}

// Sharp scaling as a GPU does it: the picture scaled up by whole factors,
// then sampled linearly at each window pixel's centre.
TEST(FrameScaler, SharpScalingIsAWholeUpscaleThenOneLinearStep) {
  std::mt19937 random(9);
  const std::vector<uint32_t> picture = RandomPicture(random);
  for (const Output& o : OUTPUTS) {
    if (o.mode != host::ScaleMode::Sharp) continue;
    SCOPED_TRACE(std::to_string(o.w) + "x" + std::to_string(o.h));
    host::FrameScaler scaler;
    scaler.SetOutput(o.mode, o.w, o.h);
    const host::ViewRect v = scaler.view();
    const host::IntegerScale k = host::UpscaleFor(v, host::FrameScaler::DEFAULT_MAX_TEXTURE);
    std::vector<uint32_t> window(static_cast<size_t>(o.w) * o.h);
    scaler.Draw(picture.data(), v, window.data(), o.w);
    // The upscaled texel t of a side `size` and factor f, and the linear
    // sample at output centre i.
    auto sample = [](int i, int size, int screen, int f, int& a, int& b, double& weight) {
      // Half-pixel centres. With screen 640, f 2 and size 1000, i = 0 gives u = 0.14: texels 0 and
      // 1 both belong to picture pixel 0, so no blend shows. i = 1 gives 1.42: texels 1 and 2 are
      // pixels 0 and 1, mixed with weight 0.42.
      const double u = (i + 0.5) * screen * f / size - 0.5;
      const double t = std::clamp(u, 0.0, screen * f - 1.0);
      const int t0 = static_cast<int>(std::floor(t));
      const int t1 = std::min(t0 + 1, screen * f - 1);
      weight = t - t0;
      a = t0 / f;
      b = t1 / f;
    };
    int worst = 0;
    for (int j = 0; j < v.h; ++j) {
      int ya, yb;
      double wy;
      sample(j, v.h, H, k.y, ya, yb, wy);
      for (int i = 0; i < v.w; ++i) {
        int xa, xb;
        double wx;
        sample(i, v.w, W, k.x, xa, xb, wx);
        const uint32_t got = window[static_cast<size_t>(v.y + j) * o.w + v.x + i];
        for (int shift : {0, 8, 16}) {
          auto c = [&](int x, int y) { return (picture[y * W + x] >> shift) & 0xFF; };
          const double top = c(xa, ya) * (1 - wx) + c(xb, ya) * wx;
          const double bottom = c(xa, yb) * (1 - wx) + c(xb, yb) * wx;
          const double want = top * (1 - wy) + bottom * wy;
          // Adding 0.5 rounds the difference to the nearest level, so 2.4 counts as 2 and passes,
          // 2.5 as 3 and fails.
          worst = std::max(worst, static_cast<int>(std::abs(((got >> shift) & 0xFF) - want) + 0.5));
        }
      }
    }
    EXPECT_LE(worst, 2);
  }
}

}  // namespace
