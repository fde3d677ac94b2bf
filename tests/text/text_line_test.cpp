/*
 * Draws single lines into a document area, which obeys markup bytes, and a list area, which draws
 * them as glyphs, then reads the EGA planes back. Cell proves both the glyph and its colour, while
 * Empty and CellsDrawn measure how far a line reached. Rows are 14 pixels high and count from 1,
 * so row r of the document has its top at 92 + (r - 1) * 14. Tests use a new row for each case so
 * that earlier drawing does not disturb the count.
 */
#include "text/text_line.h"

#include <string>

#include "tests/windows/window_test_support.h"
#include "text/bitmap_font.h"

namespace {

using text::TextArea;
using text::TextKind;
using wintest::GlyphRow;
using wintest::PlaneByte;

class TextLineTest : public wintest::WindowTest {
 protected:
  void SetUp() override {
    // The font goes in after the base set-up and anew for each test, so a test may shorten it.
    WindowTest::SetUp();
    wintest::InstallTestFont();
  }
  // As the document and list windows place them.
  static constexpr TextArea DOCUMENT = {{104, 70, 450, 250}, true, false, TextKind::Markup};
  static constexpr TextArea LIST = {{336, 100, 530, 220}, true, false, TextKind::Plain};
  // DOCUMENT: cells from byte column 14, row 1 at y 92.
  static constexpr int DOC_COLUMN = 14;
  static constexpr int ROW1 = 92;

  // Cell `column` of the row at `top` holds glyph c in the planes of mask.
  static ::testing::AssertionResult Cell(int column, int top, uint8_t c, uint8_t mask) {
    // Planes outside the mask must be zero, so a wrong colour fails as well as a wrong shape:
    // colour 14 needs planes 1 to 3 filled and plane 0 empty.
    for (int k = 0; k < 14; ++k) {
      for (int p = 0; p < 4; ++p) {
        const uint8_t want = (mask >> p) & 1 ? GlyphRow(c, k) : 0;
        if (PlaneByte(p, top + k, column) != want) {
          return ::testing::AssertionFailure()
                 << "column " << column << " row " << k << " plane " << p << ": "
                 << int(PlaneByte(p, top + k, column)) << " != " << int(want);
        }
      }
    }
    return ::testing::AssertionSuccess();
  }
  // A glyph without pixels also counts as empty.
  static bool Empty(int column, int top) {
    for (int k = 0; k < 14; ++k)
      for (int p = 0; p < 4; ++p)
        if (PlaneByte(p, top + k, column) != 0) return false;
    return true;
  }
  // Counts from the first column up to the first empty cell, so it suits only lines whose drawn
  // glyphs all have pixels.
  static int CellsDrawn(int top) {
    int n = 0;
    while (!Empty(DOC_COLUMN + n, top)) ++n;
    return n;
  }
};

TEST_F(TextLineTest, ColourSpans) {
  // 2 opens a span in 14; 3 closes it (it does not open one in 12).
  text::DrawTextLine(DOCUMENT, 1,
                     "A\x02"
                     "B\x03"
                     "C\r\n");
  EXPECT_TRUE(Cell(DOC_COLUMN, ROW1, 'A', 15));
  EXPECT_TRUE(Cell(DOC_COLUMN + 1, ROW1, 'B', 14));
  EXPECT_TRUE(Cell(DOC_COLUMN + 2, ROW1, 'C', 15));
  EXPECT_TRUE(Empty(DOC_COLUMN + 3, ROW1));

  const struct {
    char code;
    // Code 4 is not in the table because it hides text instead of colouring it.
    uint8_t colour;
  } toggles[] = {{1, 7}, {2, 14}, {3, 12}, {5, 14}, {6, 5}, {7, 1}};
  int row = 2;
  for (const auto& t : toggles) {
    // The code takes no cell, so 'y' lands in the second one. The span is never closed within the
    // line.
    text::DrawTextLine(DOCUMENT, row, std::string{'x', t.code, 'y', '\r', '\n'});
    EXPECT_TRUE(Cell(DOC_COLUMN + 1, ROW1 + (row - 1) * 14, 'y', t.colour)) << int(t.code);
    ++row;
  }
  // All six lines above ended inside an open span, so the end of a line must close it.
  EXPECT_FALSE(text::ColourSpanOpen());
}

TEST_F(TextLineTest, SpanDoesNotCarryToTheNextLine) {
  text::DrawTextLine(DOCUMENT, 1,
                     "\x06"
                     "AB\r\n");
  text::DrawTextLine(DOCUMENT, 2, "CD\r\n");
  EXPECT_TRUE(Cell(DOC_COLUMN, ROW1, 'A', 5));
  EXPECT_TRUE(Cell(DOC_COLUMN, ROW1 + 14, 'C', 15));
  // Drawing in colour 5 narrows the map mask; it has to be back to all planes for whatever draws
  // next.
  EXPECT_EQ(pc::Ega().mapMask, 0x0F);
}

TEST_F(TextLineTest, HiddenStretches) {
  // Hidden up to a 5, which then opens a span.
  text::DrawTextLine(DOCUMENT, 1,
                     "A\x04hidden\x05"
                     "B\x05"
                     "C\r\n");
  EXPECT_TRUE(Cell(DOC_COLUMN, ROW1, 'A', 15));
  EXPECT_TRUE(Cell(DOC_COLUMN + 1, ROW1, 'B', 14));
  EXPECT_TRUE(Cell(DOC_COLUMN + 2, ROW1, 'C', 15));
  EXPECT_TRUE(Empty(DOC_COLUMN + 3, ROW1));
  // No terminator: the rest of the line is hidden.
  text::DrawTextLine(DOCUMENT, 2,
                     "AB\x04"
                     "CDEF\x03"
                     "G\r\n");
  // The 3 does not end the hidden stretch, so G stays hidden too and only A and B are drawn.
  EXPECT_EQ(CellsDrawn(ROW1 + 14), 2);
}

TEST_F(TextLineTest, WidthBudget) {
  const std::string x50(50, 'x');
  // The document row has room for 39 cells. Bytes 0 and 255 use up width without filling a cell,
  // so two of them leave 37 glyphs, and a single LF inside the line leaves 38. Colour codes and
  // hidden text cost nothing, so those lines still reach 39.
  const struct {
    const char* name;
    std::string line;
    int cells;
  } cases[] = {
      {"plain", x50, 39},
      {"six colour bytes take no width",
       "\x01xx\x01xx\x02xx\x03xx\x06xx\x07" + std::string(40, 'x'), 39},
      {"a hidden stretch takes none", "\x04" + std::string(30, 'h') + "\x05" + x50, 39},
      {"0 and 255 count against it", std::string("x\x00x\xffx", 5) + x50, 37},
      {"LF counts too", "x\nx" + x50, 38},
      {"short", "abc", 3},
      {"empty", "", 0},
  };
  int row = 1;
  for (const auto& c : cases) {
    text::DrawTextLine(DOCUMENT, row, c.line + "\r\n");
    EXPECT_EQ(CellsDrawn(ROW1 + (row - 1) * 14), c.cells) << c.name;
    ++row;
  }
}

TEST_F(TextLineTest, ListWindowsDrawMarkupAsGlyphs) {
  // LIST: cells from byte column 43, row 1 at y 122.
  text::DrawTextLine(LIST, 1,
                     "A\x02"
                     "B\r\n");
  EXPECT_TRUE(Cell(43, 122, 'A', 15));
  EXPECT_TRUE(Cell(44, 122, 0x02, 15));
  EXPECT_TRUE(Cell(45, 122, 'B', 15));
  // 20 columns at most.
  text::DrawTextLine(LIST, 2, std::string(30, 'z') + "\r\n");
  // The last cell allowed is byte column 62, the first one beyond it 63.
  EXPECT_FALSE(Empty(43 + 19, 136));
  EXPECT_TRUE(Empty(43 + 20, 136));
}

TEST_F(TextLineTest, RowsBelowTheTextAreaAreNotDrawn) {
  // Row 12 has its top at 246, within y2 - 2 = 248; row 13 (260) is out.
  text::DrawTextLine(DOCUMENT, 12, "A\r\n");
  text::DrawTextLine(DOCUMENT, 13, "B\r\n");
  EXPECT_TRUE(Cell(DOC_COLUMN, 246, 'A', 15));
  EXPECT_TRUE(Empty(DOC_COLUMN, 260));
}

TEST_F(TextLineTest, GlyphsBeyondAShortFontAreEmptyCells) {
  // 'A' is code 65, the last glyph that fits in 924 bytes; 'B' would start at byte 924, just past
  // the end.
  text::Font().size = 66 * 14;  // codes 0..65 only
  text::DrawTextLine(DOCUMENT, 1, "AB\r\n");
  EXPECT_TRUE(Cell(DOC_COLUMN, ROW1, 'A', 15));
  EXPECT_TRUE(Empty(DOC_COLUMN + 1, ROW1));
}

}  // namespace
