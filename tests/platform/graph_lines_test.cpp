/*
 * Draws lines and rectangles on a fresh screen and compares small areas with text art, where F is
 * colour 15. Tables of cases call SetUp again for each row, which wipes the screen and puts the
 * line style back to its default. Between them the tests fix which pixels a line covers, where its
 * pattern starts, how it is thickened and how it is clipped.
 */
#include <gtest/gtest.h>

#include <functional>

#include "graph_test_support.h"
#include "platform/graph.h"

namespace {

using gfxtest::Art;
using gfxtest::ArtOf;
using gfxtest::GraphTest;

class LineTest : public GraphTest {
 protected:
  // The base class has to run first, because it starts graphics mode and so resets the drawing
  // colour.
  void SetUp() override {
    GraphTest::SetUp();
    pc::SetColor(15);
  }
};

TEST_F(LineTest, BresenhamWithBothEndsInEveryDirection) {
  const struct {
    const char* what;
    int x1, y1, x2, y2;
    Art art;  // of (0, 0)..(7, 3)
  } cases[] = {
      {"shallow down", 0, 0, 7, 3, {"FF......", "..FF....", "....FF..", "......FF"}},
      {"the same reversed", 7, 3, 0, 0, {"FF......", "..FF....", "....FF..", "......FF"}},
      {"shallow up", 0, 3, 7, 0, {"......FF", "....FF..", "..FF....", "FF......"}},
      {"steep", 1, 0, 2, 3, {".F......", ".F......", "..F.....", "..F....."}},
      {"diagonal", 7, 0, 4, 3, {".......F", "......F.", ".....F..", "....F..."}},
      {"horizontal", 2, 1, 5, 1, {"........", "..FFFF..", "........", "........"}},
      {"vertical", 6, 3, 6, 1, {"........", "......F.", "......F.", "......F."}},
      {"a point", 3, 2, 3, 2, {"........", "........", "...F....", "........"}},
  };
  // Both end points are drawn: from (0, 0) to (7, 3) there are eight columns over four rows, two
  // pixels to a row, and the same eight pixels when the ends are swapped.
  for (const auto& c : cases) {
    SetUp();
    pc::Line(c.x1, c.y1, c.x2, c.y2);
    EXPECT_EQ(ArtOf(0, 0, 7, 3), c.art) << c.what;
  }
}

TEST_F(LineTest, StylePatternsRunMostSignificantBitFirstFromTheLeftOrTopEnd) {
  const struct {
    int style;
    uint16_t pattern;
    const char* row;  // x = 0..19
  } cases[] = {
      {pc::SOLID_LINE, 0, "FFFFFFFFFFFFFFFFFFFF"},
      {pc::DOTTED_LINE, 0, "FF..FF..FF..FF..FF.."},
      {pc::CENTER_LINE, 0, "FFFFF....FFFF...FFFF"},
      {pc::DASHED_LINE, 0, "FFFFF...FFFFF...FFFF"},
      {pc::USERBIT_LINE, 0x8001, "F..............FF..."},
  };
  for (const auto& c : cases) {
    SetUp();
    pc::SetLineStyle(c.style, c.pattern, pc::NORM_WIDTH);
    // Drawn from right to left on purpose: the pattern must still start at x = 0. For 8001h that
    // sets pixels 0 and 15, and pixel 16 begins the pattern again.
    pc::Line(19, 0, 0, 0);
    pc::Line(0, 2, 0, 21);
    Art column;
    for (char ch : std::string(c.row)) column.push_back(std::string(1, ch));
    EXPECT_EQ(ArtOf(0, 0, 19, 0), Art{c.row}) << c.style;
    EXPECT_EQ(ArtOf(0, 2, 0, 21), column) << c.style;
  }
}

TEST_F(LineTest, ClippingKeepsThePatternPhase) {
  pc::SetLineStyle(pc::DOTTED_LINE, 0, pc::NORM_WIDTH);
  pc::Line(-2, 0, 5, 0);     // pixels 2, 3 of the pattern fall at x = 0, 1
  pc::Line(636, 5, 645, 5);  // the right edge
  // The pattern counts from the top end, y = 340, although the line is given from the bottom.
  // Counting from y = 352 instead would leave y = 349 blank, where an F is expected.
  pc::Line(0, 352, 0, 340);  // below the screen
  EXPECT_EQ(ArtOf(0, 0, 5, 0), Art{"..FF.."});
  EXPECT_EQ(ArtOf(636, 5, 639, 5), Art{"FF.."});
  EXPECT_EQ(ArtOf(0, 340, 0, 349), (Art{"F", "F", ".", ".", "F", "F", ".", ".", "F", "F"}));
}

TEST_F(LineTest, ThickLinesAreThreeParallelLines) {
  pc::SetLineStyle(pc::SOLID_LINE, 0, pc::THICK_WIDTH);
  pc::Line(1, 2, 6, 3);    // more horizontal: stacked vertically
  pc::Line(9, 1, 10, 5);   // more vertical: side by side
  pc::Line(13, 1, 15, 3);  // diagonal: side by side
  EXPECT_EQ(ArtOf(0, 0, 16, 6), (Art{
                                    ".................",
                                    ".FFF....FFF.FFF..",
                                    ".FFFFFF.FFF..FFF.",
                                    ".FFFFFF.FFF...FFF",
                                    "....FFF..FFF.....",
                                    ".........FFF.....",
                                    ".................",
                                }));
  // Clipped at the top edge like any other pixel.
  pc::Line(20, 0, 25, 0);
  // The three rows would be y = -1, 0 and 1, so two of them remain.
  EXPECT_EQ(ArtOf(20, 0, 25, 1), (Art{"FFFFFF", "FFFFFF"}));
}

TEST_F(LineTest, RectangleIsFourLinesInTheLineStyle) {
  pc::Rectangle(5, 4, 1, 1);
  EXPECT_EQ(ArtOf(0, 0, 6, 5),
            (Art{".......", ".FFFFF.", ".F...F.", ".F...F.", ".FFFFF.", "......."}));
  SetUp();
  pc::SetLineStyle(pc::DOTTED_LINE, 0, pc::NORM_WIDTH);
  pc::Rectangle(0, 0, 5, 3);
  // Each side starts the pattern afresh from its left or top end. The sides are off at y = 3, yet
  // the bottom corners are set, so the gaps in a pattern do not erase pixels of another side.
  EXPECT_EQ(ArtOf(0, 0, 5, 3), (Art{"FF..FF", "F....F", "......", "FF..FF"}));
}

TEST_F(LineTest, BadStylesAreIgnored) {
  pc::SetLineStyle(pc::DOTTED_LINE, 0, pc::NORM_WIDTH);
  pc::SetLineStyle(7, 0, pc::NORM_WIDTH);
  // The style is valid here but the width is not, and the whole call is dropped. Had the style
  // been kept, the row would read FFFF.
  pc::SetLineStyle(pc::SOLID_LINE, 0, 2);
  pc::Line(0, 0, 3, 0);
  EXPECT_EQ(ArtOf(0, 0, 3, 1), (Art{"FF..", "...."}));
}

}  // namespace
