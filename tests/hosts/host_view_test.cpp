/*
 * Checks the host's display arithmetic against hand-worked tables: placing the 640x350 picture in
 * a window, choosing upscale factors, mapping window positions back to picture pixels, and timing
 * deadlines on a clock that wraps at midnight. Those tests call pure functions row by row, so a
 * failure prints the inputs that caused it. The last test instead draws through the shared `pc`
 * graphics state and composes whole frames, so the order of its page, palette and drawing calls
 * matters.
 */
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "hosts/view/pacing.h"
#include "hosts/view/screen_frame.h"
#include "hosts/view/view_rect.h"
#include "platform/ega.h"
#include "platform/graph.h"

namespace {

TEST(HostView, LetterboxKeepsFourToThreeCentred) {
  struct Case {
    int w, h;
    host::ViewRect view;
  };
  // The shorter fit decides, rounded to the nearest pixel: 1000x500 gives 500*4/3 = 666.7, so 667
  // wide, and the odd margin 333 halves down to x = 166. A window without area yields an empty
  // rectangle.
  const Case cases[] = {
      {1280, 960, {0, 0, 1280, 960}},  {1920, 1080, {240, 0, 1440, 1080}},
      {1000, 500, {166, 0, 667, 500}}, {800, 1000, {0, 200, 800, 600}},
      {641, 481, {0, 0, 641, 481}},    {0, 100, {0, 0, 0, 0}},
  };
  for (const Case& c : cases) {
    host::ViewRect v = host::LetterboxRect(c.w, c.h);
    EXPECT_EQ(v, c.view) << c.w << "x" << c.h << " -> " << v.x << "," << v.y << " " << v.w << "x"
                         << v.h;
  }
}

TEST(HostView, UpscaleReachesTheViewByWholeFactorsWithinTheTextureLimit) {
  struct Case {
    host::ViewRect view;
    int maxTexture;
    host::IntegerScale scale;
  };
  // Each factor rounds up until the picture covers the view: 1440/640 = 2.25 gives 3, 1080/350 =
  // 3.09 gives 4. The texture limit then caps each axis separately: 2048/640 allows 3 and 2048/350
  // allows 5. Neither factor drops below 1, even when the limit is smaller than the picture
  // itself.
  const Case cases[] = {
      {{0, 0, 1280, 960}, 8192, {2, 3}},  {{0, 0, 640, 480}, 8192, {1, 2}},
      {{0, 0, 1440, 1080}, 8192, {3, 4}}, {{0, 0, 320, 240}, 8192, {1, 1}},
      {{0, 0, 2880, 2160}, 2048, {3, 5}}, {{0, 0, 1440, 1080}, 100, {1, 1}},
  };
  for (const Case& c : cases) {
    host::IntegerScale s = host::UpscaleFor(c.view, c.maxTexture);
    EXPECT_EQ(s, c.scale) << c.view.w << "x" << c.view.h << ": " << s.x << "," << s.y;
  }
}

// Integer scaling: the largest whole factors that keep 4:3 within an eighth,
// else n x n, else (a window below 640x350) the sharp letterbox.
TEST(HostView, IntegerScalingTakesWholeFactorsNearFourToThree) {
  struct Case {
    int w, h;
    host::ViewRect view;
  };
  // At 1920x1080, 2x3 makes 1280x1050, a ratio of 1.22 and about 9% under 4:3, so it passes;
  // centring leaves 320 and 15. At 1280x960, 2x2 is 1.83 and 1x2 is 0.91, both outside the eighth,
  // hence the square fallback.
  const Case cases[] = {
      {1920, 1080, {320, 15, 1280, 1050}},  // 2x3
      {2560, 1440, {320, 20, 1920, 1400}},  // 3x4
      {3840, 2160, {320, 30, 3200, 2100}},  // 5x6
      {1280, 960, {0, 130, 1280, 700}},     // no 4:3 pair fits: 2x2
      {1280, 700, {0, 0, 1280, 700}},
      {900, 700, {130, 175, 640, 350}},  // 1x2 strays further from 4:3 than 1x1
      {640, 350, {0, 0, 640, 350}},
      {600, 400, {33, 0, 533, 400}},  // smaller than the screen: sharp
  };
  for (const Case& c : cases) {
    const host::ViewRect v = host::PictureRect(host::ScaleMode::Integer, c.w, c.h);
    EXPECT_EQ(v, c.view) << c.w << "x" << c.h << " -> " << v.x << "," << v.y << " " << v.w << "x"
                         << v.h;
    EXPECT_EQ(host::PictureRect(host::ScaleMode::Sharp, c.w, c.h), host::LetterboxRect(c.w, c.h));
  }
}

TEST(HostView, ScaleModesAndWindowSizesByName) {
  EXPECT_EQ(host::ScaleModeNamed("sharp"), host::ScaleMode::Sharp);
  EXPECT_EQ(host::ScaleModeNamed("integer"), host::ScaleMode::Integer);
  // Names match exactly: case, a shortened form and a trailing blank all count as unknown.
  for (const char* bad : {"", "Sharp", "int", "integer "}) {
    EXPECT_EQ(host::ScaleModeNamed(bad), std::nullopt) << bad;
  }
  for (host::ScaleMode m : {host::ScaleMode::Sharp, host::ScaleMode::Integer}) {
    EXPECT_EQ(host::ScaleModeNamed(host::ScaleModeName(m)), m);
  }
  EXPECT_EQ(host::WindowSizeNamed("1280x960"), (host::WindowSize{1280, 960}));
  // Both ends of the accepted range, 1 and 16384, are themselves valid; 0 and 16385 below are not.
  EXPECT_EQ(host::WindowSizeNamed("1x16384"), (host::WindowSize{1, 16384}));
  for (const char* bad : {"", "1280", "1280x", "x960", "0x960", "1280x16385", "12 80x960",
                          "1280X960", "1280x960x", "-5x5", "1280x960 "}) {
    EXPECT_EQ(host::WindowSizeNamed(bad), std::nullopt) << bad;
  }
}

TEST(HostView, WindowPositionsMapThroughTheLetterboxClamped) {
  const host::ViewRect view{240, 0, 1440, 1080};  // 1920x1080 window
  struct Case {
    int wx, wy, x, y;
  };
  // Positions scale down and truncate: 3 pixels into the view is 3*640/1440 = 1.33, column 1,
  // while 2 pixels is 0.89, still column 0. Points in the black bars or outside the window clamp
  // to the nearest edge pixel, so results stay within 0..639 and 0..349.
  const Case cases[] = {
      {240, 0, 0, 0},      {1679, 1079, 639, 349}, {960, 540, 320, 175}, {0, 0, 0, 0},
      {100, 2000, 0, 349}, {1919, -5, 639, 0},     {242, 3, 0, 0},       {243, 4, 1, 1},
  };
  for (const Case& c : cases) {
    int x, y;
    host::WindowToScreen(view, c.wx, c.wy, x, y);
    EXPECT_EQ(x, c.x) << c.wx << "," << c.wy;
    EXPECT_EQ(y, c.y) << c.wx << "," << c.wy;
  }
}

TEST(HostPacing, DeadlinesCountAcrossMidnightAndPassedOnesAreNow) {
  // The clock counts hundredths of a second, 360000 to the hour, and restarts at 0 each midnight.
  constexpr uint32_t DAY = 24 * 360000;
  struct Case {
    uint32_t deadline, now, until;
  };
  // The difference is taken modulo a day, and a result above half a day means the deadline has
  // passed. From DAY - 50 to 50 is 100 ahead; the reverse is DAY - 100, so 0. Exactly half a day
  // still counts as ahead.
  const Case cases[] = {
      {1500, 1000, 500},
      {1000, 1000, 0},
      {999, 1000, 0},       // just passed
      {50, DAY - 50, 100},  // across midnight
      {DAY - 50, 50, 0},    // passed, before midnight
      {DAY / 2 + 1000, 1000, DAY / 2},
      {DAY + 20, 10, 10},  // a deadline counted past the day
  };
  for (const Case& c : cases) {
    EXPECT_EQ(host::HundredthsUntil(c.deadline, c.now), c.until) << c.deadline << " at " << c.now;
  }
}

TEST(ScreenFrame, VisiblePageThroughThePaletteWithThePointerClipped) {
  pc::InitGraph();
  // Entry 6 holds 20 (binary 010100): full red gives AA, the low-intensity green bit gives 55,
  // hence AA5500. Entry 14 holds 62, which gives FFFF55.
  const uint8_t palette[16] = {0, 1, 2, 3, 4, 5, 20, 7, 56, 57, 58, 59, 60, 61, 62, 63};
  pc::SetAllPalette(palette);
  pc::PutPixel(20, 10, 6);
  pc::SetActivePage(1);
  // The same spot gets a different colour on each page, so composing the wrong page shows up in
  // the pixel checks.
  pc::PutPixel(20, 10, 14);
  pc::SetActivePage(0);
  struct Case {
    host::PixelLayout layout;
    uint32_t colour20, lightYellow;
  };
  const Case cases[] = {
      {host::PixelLayout::Argb, 0xFFAA5500u, 0xFFFFFF55u},
      {host::PixelLayout::Abgr, 0xFF0055AAu, 0xFF55FFFFu},
  };
  std::vector<uint32_t> frame(pc::SCREEN_WIDTH * pc::SCREEN_HEIGHT);
  for (const Case& c : cases) {
    SCOPED_TRACE(int(c.layout));
    pc::SetVisualPage(0);
    host::ComposeFrame(frame.data(), c.layout, false, 0, 0);
    EXPECT_EQ(frame[10 * 640 + 20], c.colour20);  // 20: brown-ish red + dark green
    EXPECT_EQ(frame[0], 0xFF000000u);
    pc::SetVisualPage(1);
    // Only 10 columns and 10 rows remain from this hot spot, and the buffer holds exactly one
    // screen, so unclipped drawing would wrap into the next row or run past the end.
    host::ComposeFrame(frame.data(), c.layout, true, 630, 340);  // the arrow runs off two edges
    EXPECT_EQ(frame[10 * 640 + 20], c.lightYellow);
    EXPECT_EQ(frame[340 * 640 + 630], 0xFF000000u);  // outline at the hot spot
    EXPECT_EQ(frame[345 * 640 + 631], 0xFFFFFFFFu);  // fill
    EXPECT_EQ(frame[345 * 640 + 639], 0xFF000000u);  // beyond the arrow's edge: page colour 0
  }
  // The visible page is global state that outlives the test, so it goes back to 0.
  pc::SetVisualPage(0);
}

}  // namespace
