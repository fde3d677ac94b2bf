/*
 * Checks how a text view is drawn: the rows from the top line, the cursor line copied to
 * lineBuffer, the inverted cursor row of a list and the scroll trough. Most tests fill a window
 * with Show, change fields of its view and call RedrawTextView again. Results are read from the
 * EGA planes as single bytes or pixels.
 */
#include "tests/windows/text_window_fixture.h"

namespace {

using namespace win;
using texttest::Lines;
using texttest::LineStart;

class TextViewTest : public texttest::TextWindowTest {};

TEST_F(TextViewTest, InvertCursorRowTwiceRestores) {
  wintest::FillBoard();
  const wintest::Page before = wintest::SnapshotPage0();
  Slot(WIN_COMPANY_LIST).view.cursorRow = 2;
  InvertCursorRow(WIN_COMPANY_LIST);
  // Rows 136..149, byte columns 43..62: plane 0's complement in every plane.
  for (int p = 0; p < 4; ++p) {
    // The snapshot holds the planes one after another, 28000 bytes each, so an index without p *
    // 28000 reads plane 0.
    EXPECT_EQ(wintest::PlaneByte(p, 136, 43), uint8_t(~before[136 * 80 + 43]));
    EXPECT_EQ(wintest::PlaneByte(p, 149, 62), uint8_t(~before[149 * 80 + 62]));
    // The row below and the byte columns on either side must keep their own contents in all
    // planes.
    EXPECT_EQ(wintest::PlaneByte(p, 150, 43), before[p * 28000 + 150 * 80 + 43]);
    EXPECT_EQ(wintest::PlaneByte(p, 136, 63), before[p * 28000 + 136 * 80 + 63]);
    EXPECT_EQ(wintest::PlaneByte(p, 136, 42), before[p * 28000 + 136 * 80 + 42]);
  }
  InvertCursorRow(WIN_COMPANY_LIST);
  // Exact for colours 0 and 15, which lists use: complement plane 0 twice.
  for (int y = 136; y < 150; ++y)
    for (int c = 43; c <= 62; ++c)
      for (int p = 0; p < 4; ++p)
        ASSERT_EQ(wintest::PlaneByte(p, y, c), before[y * 80 + c]) << y << "," << c;
}

TEST_F(TextViewTest, RedrawDrawsTheRowsFromTheTopLine) {
  Show(WIN_HELP, Lines(20), 20);
  // WIN_HELP (104,100,506,260): 9 rows, cells from byte column 14, row 1 at y 122.
  EXPECT_EQ(wintest::PlaneByte(0, 122, 14), wintest::GlyphRow('L', 0));
  // Row 9 starts at y 234, and byte column 20 is the seventh character, the 9 of Line009. The next
  // check finds no tenth row.
  EXPECT_EQ(wintest::PlaneByte(0, 122 + 8 * 14, 20), wintest::GlyphRow('9', 0));
  EXPECT_EQ(wintest::PlaneByte(0, 122 + 9 * 14, 14), 0);
  // The buffer holds the cursor's line, not the last one drawn.
  EXPECT_EQ(View(WIN_HELP).lineBuffer, "Line001\r\n");

  // topLine = lineCount draws one row.
  View(WIN_HELP).topLine = 20;
  // cursorLine is a byte offset, here 19 * 9 = 171, and has to be changed together with topLine.
  View(WIN_HELP).cursorLine = LineStart(20);
  DrawWindowFrame(WIN_HELP);
  RedrawTextView(WIN_HELP);
  EXPECT_EQ(wintest::PlaneByte(0, 122, 20), wintest::GlyphRow('0', 0));
  EXPECT_EQ(wintest::PlaneByte(0, 136, 14), 0);
  EXPECT_EQ(View(WIN_HELP).lineBuffer, "Line020\r\n");
}

TEST_F(TextViewTest, RedrawBringsTheCursorBackInside) {
  Show(WIN_HELP, Lines(20), 20);
  text::TextView& v = View(WIN_HELP);
  const struct {
    const char* name;
    int topLine, cursorRow, cursorLine;
    int rowAfter, lineAfter;
  } cases[] = {
      {"below the window", 1, 12, 12, 9, 9},
      {"row 0", 3, 0, 5, 1, 5},
      {"inside, top 1", 1, 4, 4, 4, 4},
      {"inside, top 5", 5, 3, 7, 3, 7},
  };
  for (const auto& c : cases) {
    v.topLine = static_cast<int16_t>(c.topLine);
    v.cursorRow = static_cast<int16_t>(c.cursorRow);
    v.cursorLine = LineStart(c.cursorLine);
    RedrawTextView(WIN_HELP);
    EXPECT_EQ(v.cursorRow, c.rowAfter) << c.name;
    EXPECT_EQ(v.cursorLine, LineStart(c.lineAfter)) << c.name;
    char want[16];
    std::snprintf(want, sizeof want, "Line%03d\r\n", c.lineAfter);
    EXPECT_EQ(v.lineBuffer, want) << c.name;
  }
}

TEST_F(TextViewTest, TroughIsPatternedOnlyWhenThereIsMoreToSee) {
  // Row y1 + 33 keeps the trough pattern; PlaceThumb repaints from y1 + 34.
  Show(WIN_HELP, Lines(20), 20);
  // Two neighbouring pixels are read because only a pattern, not a solid fill, gives 15 beside 0.
  EXPECT_EQ(pc::PixelAt(0, 497, 133), 15);
  EXPECT_EQ(pc::PixelAt(0, 496, 133), 0);
  EXPECT_EQ(pc::PixelAt(0, 490, 134), 15);  // the thumb at the top
  EXPECT_EQ(pc::PixelAt(0, 497, 200), 0);

  // Nine lines just fit the nine rows. Using the same window again also shows that the earlier
  // trough and thumb are wiped.
  Show(WIN_HELP, Lines(9), 9);
  EXPECT_EQ(pc::PixelAt(0, 497, 133), 0);
  EXPECT_EQ(pc::PixelAt(0, 490, 134), 0);  // no thumb
  EXPECT_EQ(pc::PixelAt(0, 497, 245), 0);
}

TEST_F(TextViewTest, ListRedrawInvertsTheCursorRow) {
  Show(WIN_COMPANY_LIST, Lines(6, "Co"), 6, true);
  // Row 1 inverted: the space right of the text is 15 (black).
  EXPECT_EQ(pc::PixelAt(0, 490, 125), 15);
  EXPECT_EQ(pc::PixelAt(0, 490, 140), 0);
}

TEST_F(TextViewTest, NoContentDrawsNothing) {
  const wintest::Page before = wintest::SnapshotPage0();
  View(WIN_HELP).hasContent = false;
  // The old content shows that the buffer is emptied even though nothing is drawn.
  View(WIN_HELP).lineBuffer = "x";
  RedrawTextView(WIN_HELP);
  EXPECT_TRUE(wintest::SamePage(wintest::SnapshotPage0(), before));
  EXPECT_EQ(View(WIN_HELP).lineBuffer, "");
}

}  // namespace
