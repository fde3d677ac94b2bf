/*
 * Checks the state behind the drawing routines: what InitGraph resets, the active and visible
 * pages, the palette, and the adapter registers. Most tests first move the state away from its
 * defaults, make one call and then look at the adapter, the fake host or the pixels. GetPixel
 * follows the active page, while PixelAt names its page, and comparing the two shows where a
 * drawing went.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "graph_test_support.h"
#include "platform/graph.h"

namespace {

using gfxtest::GraphTest;

class GraphModeTest : public GraphTest {};

TEST_F(GraphModeTest, InitGraphClearsBothPagesAndTellsTheHost) {
  pc::VideoWrite(pc::SEG_PAGE0, 0, 0xFF);
  pc::VideoWrite(pc::SEG_PAGE1, 0, 0xFF);
  pc::SetVisualPage(1);
  // Every palette entry is moved off its default, so that 63 in entry 15 afterwards can only come
  // from InitGraph.
  const uint8_t grey[16] = {7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7};
  pc::SetAllPalette(grey);
  host.graphicsStarted = 0;
  pc::InitGraph();
  EXPECT_EQ(host.graphicsStarted, 1);
  EXPECT_TRUE(pc::Ega().graphicsMode);
  EXPECT_EQ(pc::PixelAt(0, 0, 0), 0);
  EXPECT_EQ(pc::PixelAt(1, 0, 0), 0);
  EXPECT_EQ(pc::Ega().visualPage, 0);
  EXPECT_EQ(pc::Ega().palette[15], 63);
  EXPECT_EQ(pc::GetMaxX(), 639);
  EXPECT_EQ(pc::GetMaxY(), 349);
}

TEST_F(GraphModeTest, InitGraphRestoresTheDefaultStyles) {
  pc::SetColor(3);
  pc::SetLineStyle(pc::DOTTED_LINE, 0, pc::THICK_WIDTH);
  pc::SetFillStyle(pc::EMPTY_FILL, 2);
  pc::SetTextStyle(pc::DEFAULT_FONT, pc::HORIZ_DIR, 3);
  pc::SetActivePage(1);
  pc::InitGraph();
  EXPECT_EQ(pc::GetColor(), 15);
  EXPECT_EQ(pc::GetActivePage(), 0);
  // These three draw with whatever InitGraph left behind. Blank rows 4 and 6 show a line one pixel
  // thick, and the filled 2 by 2 corner shows that EMPTY_FILL is gone.
  pc::Line(0, 5, 3, 5);
  pc::Bar(0, 0, 1, 1);
  pc::OutTextXY(10, 0, "_");
  EXPECT_EQ(gfxtest::ArtOf(0, 0, 3, 6),
            (gfxtest::Art{"FF..", "FF..", "....", "....", "....", "FFFF", "...."}));
  EXPECT_EQ(pc::PixelAt(0, 17, 7), 15);  // the underscore at size 1: the last row of its cell
  EXPECT_EQ(pc::PixelAt(0, 18, 7), 0);
}

TEST_F(GraphModeTest, RestoreCrtModeLeavesGraphicsAndTellsTheHost) {
  pc::RestoreCrtMode();
  EXPECT_FALSE(pc::Ega().graphicsMode);
  EXPECT_EQ(host.textRestored, 1);
}

TEST_F(GraphModeTest, DrawingGoesToTheActivePageWhileTheVisiblePageIsShown) {
  pc::SetActivePage(1);
  pc::SetFillStyle(pc::SOLID_FILL, 4);
  pc::Bar(0, 0, 9, 9);
  EXPECT_EQ(pc::GetPixel(5, 5), 4);
  EXPECT_EQ(pc::PixelAt(0, 5, 5), 0);
  EXPECT_EQ(pc::Ega().visualPage, 0);
  pc::SetActivePage(0);
  EXPECT_EQ(pc::GetPixel(5, 5), 0);
  pc::SetActivePage(2);  // no such page: unchanged
  EXPECT_EQ(pc::GetActivePage(), 0);
  pc::SetVisualPage(1);
  EXPECT_EQ(pc::Ega().visualPage, 1);
}

TEST_F(GraphModeTest, PaletteTakesSixBitColoursAndMinusOneKeepsAnEntry) {
  // Entries 14 and 15 are the special ones. FFh is -1 as a byte and leaves entry 14 at 62, where
  // masking it would have given 63; 40h has its low six bits clear and is stored as 0.
  const uint8_t colours[16] = {63, 62, 4, 2, 61, 59, 56, 57, 1, 7, 3, 5, 58, 60, 0xFF, 0x40};
  pc::SetAllPalette(colours);
  EXPECT_EQ(pc::Ega().palette[0], 63);
  EXPECT_EQ(pc::Ega().palette[13], 60);
  EXPECT_EQ(pc::Ega().palette[14], 62);  // as before
  EXPECT_EQ(pc::Ega().palette[15], 0);
}

TEST_F(GraphModeTest, PixelsOffTheScreenAreNotStoredAndReadAsZero) {
  pc::PutPixel(-1, 0, 15);
  pc::PutPixel(640, 0, 15);
  pc::PutPixel(0, 350, 15);
  // The whole page is counted because a write without clipping would land somewhere else: x = 640
  // in row 0 is the address of x = 0 in row 1.
  EXPECT_EQ(gfxtest::CountColour(0, 15), 0);
  EXPECT_EQ(gfxtest::CountColour(1, 15), 0);
  EXPECT_EQ(pc::GetPixel(-1, 0), 0);
  pc::PutPixel(639, 349, 0x1A);  // only the colour's four bits count
  EXPECT_EQ(pc::GetPixel(639, 349), 10);
}

TEST_F(GraphModeTest, EveryRoutineLeavesTheAdapterInItsDefaultState) {
  // GetImage fills this buffer before PutImage reads it, so those two entries of the table must
  // keep their order.
  std::vector<uint8_t> image(pc::ImageSize(0, 0, 9, 9));
  const uint8_t pattern[8] = {1, 2, 3, 4, 5, 6, 7, 8};
  const uint8_t palette[16] = {};
  const struct {
    const char* name;
    std::function<void()> call;
  } routines[] = {
      {"InitGraph", [] { pc::InitGraph(); }},
      {"SetActivePage", [] { pc::SetActivePage(1); }},
      {"SetVisualPage", [] { pc::SetVisualPage(1); }},
      {"SetColor", [] { pc::SetColor(1); }},
      {"SetLineStyle", [] { pc::SetLineStyle(pc::DASHED_LINE, 0, pc::NORM_WIDTH); }},
      {"SetFillStyle", [] { pc::SetFillStyle(pc::SOLID_FILL, 1); }},
      {"SetFillPattern", [&] { pc::SetFillPattern(pattern, 1); }},
      {"Bar", [] { pc::Bar(0, 0, 9, 9); }},
      {"Rectangle", [] { pc::Rectangle(0, 0, 9, 9); }},
      {"Line", [] { pc::Line(0, 0, 9, 9); }},
      {"Circle", [] { pc::Circle(20, 20, 5); }},
      {"FloodFill", [] { pc::FloodFill(5, 5, 15); }},
      {"MoveTo", [] { pc::MoveTo(5, 5); }},
      {"OutTextXY", [] { pc::OutTextXY(0, 0, "Ab"); }},
      {"SetTextStyle", [] { pc::SetTextStyle(pc::DEFAULT_FONT, pc::HORIZ_DIR, 2); }},
      {"SetUserCharSize", [] { pc::SetUserCharSize(1, 2, 1, 2); }},
      {"SetUpperGlyphTable", [] { pc::SetUpperGlyphTable(nullptr); }},
      {"GetImage", [&] { pc::GetImage(0, 0, 9, 9, image.data()); }},
      {"PutImage", [&] { pc::PutImage(3, 3, image.data(), pc::XOR_PUT); }},
      {"GetPixel", [] { pc::GetPixel(1, 1); }},
      {"PutPixel", [] { pc::PutPixel(1, 1, 3); }},
      {"SetAllPalette", [&] { pc::SetAllPalette(palette); }},
      {"RegisterBGIfont", [] { pc::RegisterBGIfont(nullptr, 0); }},
      {"RestoreCrtMode", [] { pc::RestoreCrtMode(); }},
  };
  // The screen is not reset between entries, so each one runs on what the earlier ones left, page
  // 1 as the active page included. RestoreCrtMode comes last because it leaves graphics mode.
  for (const auto& r : routines) {
    // All three registers are set wrong before the call. A routine that draws nothing must
    // therefore still put back map mask 0Fh, read map 0 and write mode 0 to pass.
    pc::SetMapMask(2);
    pc::SetReadMap(3);
    pc::SetWriteMode(1);
    r.call();
    EXPECT_TRUE(gfxtest::AdapterInDefaultState()) << r.name;
  }
}

}  // namespace
