/*
 * Checks bars and flood fills by comparing small pictures of the screen, or by counting the pixels
 * of one colour over a whole page. Each test sets the fill style or pattern, which later fills go
 * on using, then draws and looks at the result. Patterns are tied to screen coordinates, and their
 * clear bits paint colour 0, so several tests first lay a coloured ground on which that colour can
 * be seen.
 */
#include <gtest/gtest.h>

#include "graph_test_support.h"
#include "platform/graph.h"

namespace {

using gfxtest::Art;
using gfxtest::ArtOf;
using gfxtest::GraphTest;

// Pattern pixel (x, y) set where x mod 8 = y mod 8.
constexpr uint8_t DIAGONAL[8] = {0x80, 0x40, 0x20, 0x10, 0x08, 0x04, 0x02, 0x01};
// Set where x + y is even: 0xAA lights the even columns of even rows, 0x55 the odd columns of odd
// rows.
constexpr uint8_t CHECKER[8] = {0xAA, 0x55, 0xAA, 0x55, 0xAA, 0x55, 0xAA, 0x55};

class FillTest : public GraphTest {
 protected:
  // Leaves the solid style and `colour` selected, so a test must choose its own fill after calling
  // this, not before.
  void Ground(int colour) {
    pc::SetFillStyle(pc::SOLID_FILL, colour);
    pc::Bar(0, 0, 20, 12);
  }
};

TEST_F(FillTest, BarFillsEveryPixelOfTheRectangleAndNothingElse) {
  pc::SetFillStyle(pc::SOLID_FILL, 5);
  pc::Bar(12, 2, 3, 1);  // corners in any order, across a byte boundary
  EXPECT_EQ(ArtOf(2, 0, 13, 3),
            (Art{"............", ".5555555555.", ".5555555555.", "............"}));
}

TEST_F(FillTest, PatternsAreAlignedToTheScreenAndClearBitsTakeColourZero) {
  // The set-up runs again for each page, so the second pass does not inherit the first one's
  // pattern or active page.
  for (int page : {0, 1}) {
    SetUp();
    pc::SetActivePage(page);
    Ground(3);
    // Row 8 takes byte 0x80 and lights only x = 8 within the bar; row 10 takes 0x20 and lights x =
    // 2 and x = 10.
    pc::SetFillPattern(DIAGONAL, 9);
    pc::Bar(2, 8, 13, 11);
    // Rows 8..11 use pattern bytes 0..3, whatever the bar's own corner.
    EXPECT_EQ(ArtOf(page, 1, 7, 14, 11), (Art{
                                             "33333333333333",
                                             "3......9.....3",
                                             "3.......9....3",
                                             "39.......9...3",
                                             "3.9.......9..3",
                                         }))
        << page;
  }
}

TEST_F(FillTest, EmptyFillAndUserPatternInColourZeroGiveColourZero) {
  Ground(3);
  pc::SetFillStyle(pc::EMPTY_FILL, 9);
  pc::Bar(1, 1, 2, 1);
  pc::SetFillPattern(CHECKER, 15);
  pc::SetFillStyle(pc::USER_FILL, 0);  // the pattern stays, in colour 0
  pc::Bar(4, 1, 5, 1);
  // Selecting the user style again brings the checker back in colour 12: on row 1, x = 7 is set
  // and x = 8 is clear.
  pc::SetFillStyle(pc::USER_FILL, 12);
  pc::Bar(7, 1, 8, 1);
  EXPECT_EQ(ArtOf(0, 0, 9, 1), (Art{"3333333333", "3..3..3C.3"}));
}

TEST_F(FillTest, BarIsClippedToTheScreen) {
  pc::SetFillStyle(pc::SOLID_FILL, 6);
  pc::Bar(-5, -5, 1, 1);
  pc::Bar(637, 347, 700, 400);
  EXPECT_EQ(ArtOf(0, 0, 2, 2), (Art{"66.", "66.", "..."}));
  EXPECT_EQ(ArtOf(636, 346, 639, 349), (Art{"....", ".666", ".666", ".666"}));
  // 2 x 2 pixels remain in the top left corner and 3 x 3 in the bottom right. Counting the whole
  // page shows that no clipped part wrapped round to another place.
  EXPECT_EQ(gfxtest::CountColour(0, 6), 4 + 9);
}

TEST_F(FillTest, FloodFillStopsAtTheBorderColourOnly) {
  pc::SetColor(15);
  pc::Rectangle(1, 1, 7, 5);
  pc::PutPixel(4, 3, 4);   // another colour inside is filled over
  pc::PutPixel(3, 2, 15);  // a border-coloured pixel inside is kept
  pc::SetFillStyle(pc::SOLID_FILL, 9);
  pc::FloodFill(2, 4, 15);
  EXPECT_EQ(ArtOf(0, 0, 8, 6), (Art{
                                   ".........",
                                   ".FFFFFFF.",
                                   ".F9F999F.",
                                   ".F99999F.",
                                   ".F99999F.",
                                   ".FFFFFFF.",
                                   ".........",
                               }));
}

TEST_F(FillTest, ASeedOnTheBorderOrOffTheScreenFillsNothing) {
  pc::SetColor(15);
  pc::Rectangle(1, 1, 7, 5);
  pc::SetFillStyle(pc::SOLID_FILL, 9);
  // The three seeds lie on the rectangle's left side, left of the screen, and one row below its
  // last row, 349.
  pc::FloodFill(1, 3, 15);
  pc::FloodFill(-1, 3, 15);
  pc::FloodFill(3, 350, 15);
  EXPECT_EQ(gfxtest::CountColour(0, 9), 0);
}

TEST_F(FillTest, FloodFillIsFourConnectedAndBoundedByTheScreenEdge) {
  pc::SetColor(15);
  pc::Line(10, 0, 0, 10);  // a diagonal wall: only corners touch
  pc::SetFillStyle(pc::SOLID_FILL, 9);
  pc::FloodFill(0, 0, 15);
  // The rows above the wall hold 10 + 9 + ... + 1 = 55 pixels. A fill that also stepped diagonally
  // would slip between the wall's pixels and reach (6, 6).
  EXPECT_EQ(gfxtest::CountColour(0, 9), 55);  // x + y < 10
  EXPECT_EQ(pc::PixelAt(0, 6, 6), 0);
}

TEST_F(FillTest, PatternFloodFillEndsAndPaintsThePatternEvenInTheOldColours) {
  pc::SetColor(15);
  pc::Rectangle(0, 0, 9, 5);
  // Set bits paint the border's own colour and clear bits leave a pixel looking unvisited, so the
  // screen alone cannot tell the fill where it has been. It must still end and cover the whole
  // inside.
  pc::SetFillPattern(CHECKER, 15);  // clear bits leave colour 0 where it was
  pc::FloodFill(3, 3, 15);
  EXPECT_EQ(ArtOf(0, 0, 9, 5), (Art{
                                   "FFFFFFFFFF",
                                   "FF.F.F.F.F",
                                   "F.F.F.F.FF",
                                   "FF.F.F.F.F",
                                   "F.F.F.F.FF",
                                   "FFFFFFFFFF",
                               }));
}

TEST_F(FillTest, AFloodFillOfTheWholeScreenReachesEveryPixel) {
  pc::SetFillStyle(pc::SOLID_FILL, 2);
  // Nothing on the blank page has the border colour 15, so only the screen's edges stop the fill,
  // the largest region it can be given.
  pc::FloodFill(320, 175, 15);
  EXPECT_EQ(gfxtest::CountColour(0, 2), pc::SCREEN_WIDTH * pc::SCREEN_HEIGHT);
}

}  // namespace
