/*
 * Draws text in the 8x8 bitmap font and compares it with text art. The fixture lays a ground of
 * colour 2 under the text and draws in colour 5, so the art shows both the pixels a glyph sets and
 * those it leaves alone. Tests cover placement, the table for codes from 80h up, scaling and the
 * screen edges.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "graph_test_support.h"
#include "platform/graph.h"

namespace {

using gfxtest::Art;
using gfxtest::ArtOf;
using gfxtest::GraphTest;

// "A" of the classic 8x8 set, in colour 5 over a ground of colour 2.
const Art LETTER_A = {
    "22552222", "25555222", "55225522", "55225522", "55555522", "55225522", "55225522", "22222222",
};

class TextTest : public GraphTest {
 protected:
  // InitGraph in the base class resets colour and fill, so both are set after it.
  void SetUp() override {
    GraphTest::SetUp();
    pc::SetFillStyle(pc::SOLID_FILL, 2);
    pc::Bar(0, 0, 100, 40);
    pc::SetColor(5);
  }
};

TEST_F(TextTest, BitmapGlyphsAreTopLeftJustifiedAndWriteOnlyTheirSetPixels) {
  // x = 16 starts on a byte boundary and x = 13 does not.
  for (int x : {16, 13}) {
    SetUp();
    pc::OutTextXY(x, 3, "AA");
    EXPECT_EQ(ArtOf(x, 3, x + 7, 10), LETTER_A) << x;
    EXPECT_EQ(ArtOf(x + 8, 3, x + 15, 10), LETTER_A) << x;  // 8 pixels per character
    EXPECT_EQ(ArtOf(x + 16, 3, x + 16, 10), Art(8, "2")) << x;
  }
}

TEST_F(TextTest, UpperCodesComeFromTheInstalledTableOnly) {
  std::vector<uint8_t> glyphs(128 * 8, 0);
  // The table holds eight bytes per glyph from code 128 on, so 8Eh starts at byte 14 * 8 = 112.
  // C3h sets the two outer pixels on each side.
  glyphs[(0x8E - 128) * 8 + 0] = 0xC3;  // row 0 of code 8Eh
  pc::OutTextXY(0, 0,
                "\x8E"
                "A");
  EXPECT_EQ(ArtOf(0, 0, 7, 0), Art{"22222222"});
  EXPECT_EQ(ArtOf(8, 0, 15, 7), LETTER_A);  // the pen moved on all the same
  pc::SetUpperGlyphTable(glyphs.data());
  pc::OutTextXY(0, 20, "\x8E");
  EXPECT_EQ(ArtOf(0, 20, 7, 21), (Art{"55222255", "22222222"}));
  pc::InitGraph();  // the table is the program's, not the mode's
  pc::OutTextXY(0, 30, "\x8E");
  EXPECT_EQ(ArtOf(0, 30, 7, 30), Art{"FF....FF"});
  // The glyphs belong to this test, so the table is taken out before the vector goes away.
  pc::SetUpperGlyphTable(nullptr);
}

TEST_F(TextTest, CharSizeScalesTheBitmapFont) {
  pc::SetTextStyle(pc::DEFAULT_FONT, pc::HORIZ_DIR, 2);
  pc::OutTextXY(10, 5, "AA");
  Art doubled;
  for (const std::string& row : LETTER_A) {
    std::string wide;
    for (char c : row) wide += std::string(2, c);
    doubled.push_back(wide);
    doubled.push_back(wide);
  }
  EXPECT_EQ(ArtOf(10, 5, 25, 20), doubled);
  EXPECT_EQ(ArtOf(26, 5, 41, 20), doubled);
}

TEST_F(TextTest, ACharacterNotWhollyOnTheScreenIsNotDrawn) {
  // The ground is painted back to colour 0, so that a pixel that is not 0 must be text.
  pc::SetFillStyle(pc::SOLID_FILL, 0);
  pc::Bar(0, 0, 100, 40);
  pc::SetColor(15);
  pc::OutTextXY(624, 100, "AAA");  // the third cell would end at x = 647
  pc::OutTextXY(-4, 200, "AA");    // the first starts left of the screen
  // The cell would end at y = 350, one row below the screen.
  pc::OutTextXY(300, 343, "A");
  // Without this, the loop below would also pass on an empty screen.
  EXPECT_GT(gfxtest::CountColour(0, 15), 0);
  for (int y = 0; y < pc::SCREEN_HEIGHT; ++y) {
    for (int x = 0; x < pc::SCREEN_WIDTH; ++x) {
      if (pc::PixelAt(0, x, y) == 0) continue;
      const bool inDrawnCell =
          (y >= 100 && y < 108 && x >= 624 && x < 640) || (y >= 200 && y < 208 && x >= 4 && x < 12);
      ASSERT_TRUE(inDrawnCell) << x << "," << y;
    }
  }
}

TEST_F(TextTest, TheCurrentPositionIsNotUsed) {
  pc::MoveTo(50, 30);
  pc::OutTextXY(0, 0, "A");
  EXPECT_EQ(ArtOf(0, 0, 7, 7), LETTER_A);
  EXPECT_EQ(ArtOf(50, 30, 57, 37), Art(8, "22222222"));
}

}  // namespace
