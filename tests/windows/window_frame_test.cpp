/*
 * Checks the pixels of window frames, title bars, scroll bar boxes and thumbs, and the dragging of
 * a thumb along its trough. SetUpTable supplies the windows; the tests then draw with
 * DrawWindowFrame or DrawTitleBar and probe chosen points on page 0, mostly by colour number.
 * Expected positions derive from the window's rectangle, so a change in the table shifts them too.
 */
#include "windows/window_frame.h"

#include "tests/windows/window_test_support.h"
#include "windows/fatal_error.h"
#include "windows/thumb_drag.h"
#include "windows/window_table.h"

namespace {

using namespace win;
using pc::PixelAt;

class WindowFrameTest : public wintest::WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    SetUpTable();
  }
  // Colour of (x, y) relative to the window's top-left corner.
  static int At(WindowId w, int dx, int dy) {
    // Reads page 0 at an offset from the slot's present rectangle, so the check follows the window
    // wherever the table puts it.
    return PixelAt(0, Slot(w).rect.x1 + dx, Slot(w).rect.y1 + dy);
  }
  // True if some pixel of the rectangle has colour c.
  static bool Any(int x1, int y1, int x2, int y2, int c) {
    // Both ends are included. It serves to find title text, where the exact pixels depend on the
    // font.
    for (int y = y1; y <= y2; ++y)
      for (int x = x1; x <= x2; ++x)
        if (PixelAt(0, x, y) == c) return true;
    return false;
  }
};

TEST_F(WindowFrameTest, FrameBorderShadowAndActiveStripes) {
  // With a filled background, a cleared inside and an untouched pixel can be told apart.
  wintest::FillBoard();
  const wintest::Page before = wintest::SnapshotPage0();
  DrawWindowFrame(WIN_HELP);           // (104,100,506,260)
  EXPECT_EQ(PixelAt(0, 300, 200), 0);  // cleared inside
  EXPECT_EQ(PixelAt(0, 104, 200), 15);
  EXPECT_EQ(PixelAt(0, 300, 260), 15);
  EXPECT_EQ(PixelAt(0, 300, 100), 15);
  // Shadow: x2..x2+5 from y1+8 down, y2..y2+5 from x1+8 right.
  EXPECT_EQ(PixelAt(0, 511, 108), 15);
  EXPECT_EQ(PixelAt(0, 112, 265), 15);
  EXPECT_EQ(PixelAt(0, 511, 265), 15);
  // Compares one pixel in all four planes. Its byte is y * 80 + x / 8 and its bit is 7 - x % 8; in
  // the snapshot each plane starts 28000 bytes after the one before.
  const auto untouched = [&](int x, int y) {
    for (int p = 0; p < 4; ++p) {
      if (((before[p * 28000 + y * 80 + x / 8] >> (7 - x % 8)) & 1) !=
          ((pc::Ega().plane[p][y * 80 + x / 8] >> (7 - x % 8)) & 1))
        return false;
    }
    return true;
  };
  // These points lie just left of the bottom shadow, just above the right shadow and one pixel
  // beyond its right edge.
  EXPECT_TRUE(untouched(111, 263));
  EXPECT_TRUE(untouched(509, 107));
  EXPECT_TRUE(untouched(512, 200));
  // Five stripes in colour 10 on odd offsets 5..13, the bar's bottom line.
  for (int i = 0; i < 5; ++i) EXPECT_EQ(At(WIN_HELP, 26, 5 + 2 * i), 10) << i;
  // Offset 6 falls between two stripes and 15 below the last, so a solid bar would fail.
  EXPECT_EQ(At(WIN_HELP, 26, 6), 0);
  EXPECT_EQ(At(WIN_HELP, 26, 15), 0);
  EXPECT_EQ(At(WIN_HELP, 200, 18), 15);
  // Close box with a cleared inside; zoom box with its corner mark.
  EXPECT_EQ(At(WIN_HELP, 8, 6), 15);
  EXPECT_EQ(At(WIN_HELP, 11, 7), 0);
  EXPECT_EQ(At(WIN_HELP, 11, 13), 15);
  EXPECT_EQ(PixelAt(0, 491, 109), 15);
  EXPECT_EQ(PixelAt(0, 494, 107), 15);
  EXPECT_EQ(PixelAt(0, 496, 107), 0);
}

TEST_F(WindowFrameTest, TitleBoxIsCentredWithOneCellOfPadding) {
  // Twenty characters of 8 pixels plus 8 on each side make 176. In the bar from x 124 to 486 that
  // leaves (362 - 176) / 2 = 93 on the left, so the box starts at 217.
  Slot(WIN_HELP).title = std::string(20, 'A');
  DrawWindowFrame(WIN_HELP);
  // pad 93: box x 217..393, y 101..117; text from x 225.
  EXPECT_EQ(PixelAt(0, 217, 101), 8);
  EXPECT_EQ(PixelAt(0, 393, 117), 8);
  EXPECT_EQ(PixelAt(0, 216, 101), 0);
  EXPECT_EQ(PixelAt(0, 394, 117), 0);
  EXPECT_TRUE(Any(225, 105, 232, 112, 1));
  // Colour 1 is the text's. The two strips checked here are the padding cells on either side,
  // which must stay free of it.
  EXPECT_FALSE(Any(217, 101, 224, 117, 1));
  EXPECT_FALSE(Any(385, 101, 393, 117, 1));
}

TEST_F(WindowFrameTest, TitleTooLongGivesAnEmptyBoxAcrossTheBar) {
  Slot(WIN_HELP).title = std::string(43, 'A');
  DrawWindowFrame(WIN_HELP);
  EXPECT_EQ(PixelAt(0, 124, 101), 8);
  EXPECT_EQ(PixelAt(0, 486, 117), 8);
  EXPECT_EQ(PixelAt(0, 123, 101), 0);
  EXPECT_FALSE(Any(124, 101, 486, 117, 1));

  // One character fewer and the text is drawn, so the two titles together fix the limit at 42.
  Slot(WIN_HELP).title = std::string(42, 'A');
  DrawWindowFrame(WIN_HELP);
  EXPECT_TRUE(Any(124, 101, 486, 117, 1));
}

TEST_F(WindowFrameTest, InactiveTitleBarShowsOnlyTheTitleBox) {
  Slot(WIN_HELP).title = "Help";
  // The active bar is drawn first so that the zeros below show its stripes and boxes being erased,
  // not merely left out.
  DrawWindowFrame(WIN_HELP);
  DrawTitleBar(WIN_HELP, 0);
  EXPECT_EQ(At(WIN_HELP, 26, 5), 0);
  EXPECT_EQ(At(WIN_HELP, 8, 6), 0);
  EXPECT_EQ(PixelAt(0, 488, 106), 0);
  EXPECT_EQ(At(WIN_HELP, 200, 1), 8);
  EXPECT_EQ(At(WIN_HELP, 100, 18), 15);
}

TEST_F(WindowFrameTest, CloseAndZoomBoxesByWindow) {
  struct Case {
    WindowId w;
    bool close, zoom;
  } cases[] = {{WIN_TRADING, false, false},      {WIN_QUOTES, true, true},
               {WIN_HELP, true, true},           {WIN_DOCUMENT, true, true},
               {WIN_COMPANY_CHART, true, false}, {WIN_HOLDINGS_CHART, true, false},
               {WIN_CAPITAL_CHART, true, false}, {WIN_PRICES_CHART, true, false},
               {WIN_OFFERS, true, false},        {WIN_COMPANY_LIST, true, false}};
  for (const Case& c : cases) {
    // Clears the screen, so that boxes of the window drawn before cannot be taken for this one's.
    pc::ResetEga();
    DrawWindowFrame(c.w);
    const pc::Rect& r = Slot(c.w).rect;
    // The probes are the top-left corners of the two boxes: 8 pixels in from the left edge and 18
    // in from the right, both 6 below the top.
    EXPECT_EQ(PixelAt(0, r.x1 + 8, r.y1 + 6) == 15, c.close) << c.w;
    EXPECT_EQ(PixelAt(0, r.x2 - 18, r.y1 + 6) == 15, c.zoom) << c.w;
  }
}

TEST_F(WindowFrameTest, VerticalScrollBarBoxesAroundTheArrows) {
  DrawWindowFrame(WIN_HELP);
  EXPECT_EQ(PixelAt(0, 504, 258), 9);   // down box
  EXPECT_EQ(PixelAt(0, 504, 122), 9);   // up box
  EXPECT_EQ(PixelAt(0, 497, 254), 0);   // inside the down arrow
  EXPECT_EQ(PixelAt(0, 497, 124), 0);   // inside the up arrow
  EXPECT_EQ(PixelAt(0, 497, 258), 15);  // down arrow's tip
  EXPECT_EQ(PixelAt(0, 497, 120), 15);  // up arrow's tip
  EXPECT_EQ(PixelAt(0, 488, 200), 15);  // the bar's left edge
  EXPECT_EQ(PixelAt(0, 497, 132), 15);
  EXPECT_EQ(PixelAt(0, 497, 246), 15);
  EXPECT_EQ(PixelAt(0, 497, 200), 0);  // the trough is not the frame's
}

TEST_F(WindowFrameTest, HorizontalScrollBarBoxes) {
  DefineWindow(6, CONTENT_DRAWN, {}, "", 1, 8, false, false, true, true, 10);
  // Placing aligns the left edge to a multiple of 8 and moves the right edge as well, so the
  // probes use the placed rectangle and not the arguments.
  PlaceWindow(6, 100, 100, 300, 200);  // (104,100,306,200)
  DrawWindowFrame(6);
  EXPECT_EQ(PixelAt(0, 106, 198), 9);  // left box
  EXPECT_EQ(PixelAt(0, 287, 198), 9);  // right box
  EXPECT_EQ(PixelAt(0, 116, 193), 0);  // inside the left arrow
  EXPECT_EQ(PixelAt(0, 200, 186), 15);
  EXPECT_EQ(PixelAt(0, 297, 193), 0);  // the corner box is not filled
}

TEST_F(WindowFrameTest, ThumbShape) {
  DrawThumb(490, 134, 504, 144);
  EXPECT_EQ(PixelAt(0, 490, 134), 15);
  // The outline is two pixels thick at this corner; the clear inside begins at the third.
  EXPECT_EQ(PixelAt(0, 491, 135), 15);
  EXPECT_EQ(PixelAt(0, 492, 136), 0);
  EXPECT_EQ(PixelAt(0, 504, 144), 15);
}

TEST_F(WindowFrameTest, ThumbDragStopsAtTheTroughEnds) {
  WithMouse();
  DrawWindowFrame(WIN_HELP);
  // The order matters, since each drag starts where the last one ended. The third grabs the thumb
  // at 239 and moves to 150, 89 pixels up, which takes its top from 234 to 145. The first two run
  // past the ends and stop at 134 and 234.
  const struct { int toY, y1, y2; } cases[] = {{0, 134, 144}, {349, 234, 244}, {150, 145, 155}};
  for (const auto& c : cases) {
    // A copy is needed because DragVThumb updates the slot's thumb while the old corners are still
    // being passed in.
    const pc::Rect t = Slot(WIN_HELP).vThumb;
    pc::MouseMoveTo(497, t.y1 + 5);
    pc::MouseButton(pc::MOUSE_LEFT, true);
    host.Idle(1);
    host.MoveTo(497, c.toY);
    host.Release();
    DragVThumb(WIN_HELP, t.x1, t.y1, t.x2, t.y2);
    EXPECT_EQ(Slot(WIN_HELP).vThumb.y1, c.y1) << c.toY;
    EXPECT_EQ(Slot(WIN_HELP).vThumb.y2, c.y2) << c.toY;
    EXPECT_EQ(PixelAt(0, 490, c.y1), 15);
    EXPECT_EQ(Slot(WIN_HELP).vThumb.x1, 490);
  }
}

TEST_F(WindowFrameTest, BadWindowNumberIsFatal) {
  // The fatal path ends in an exception here, so the test can see it and the process goes on.
  EXPECT_THROW(DrawWindowFrame(12), pc::ProgramExit);
  EXPECT_THROW(DrawTitleBar(0, 10), pc::ProgramExit);
}

}  // namespace
