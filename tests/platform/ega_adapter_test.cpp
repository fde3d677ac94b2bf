/*
 * Drives the emulated EGA adapter through its video memory and registers, then checks the result
 * by plane bytes, single pixels and rendered pages. A pixel's colour takes one bit from each of
 * four planes, at 80 bytes to a row, so the tests choose byte patterns whose colours can be worked
 * out by hand. The adapter is one shared state: the map mask, read map, write mode and latches
 * left by one call govern the next, which makes the order of calls part of each test.
 */
#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "graph_test_support.h"
#include "platform/ega.h"
#include "platform/graph.h"
#include "platform/host_api.h"

namespace {

using gfxtest::GraphTest;

class EgaTest : public GraphTest {};

// Writes one byte to each plane, as the program does: one map mask per plane.
void WritePlanes(uint16_t segment, uint16_t offset, const uint8_t (&bytes)[4]) {
  for (int p = 0; p < 4; ++p) {
    // The masks are 1, 2, 4 and 8, so bytes[p] reaches plane p and no other.
    pc::SetMapMask(static_cast<uint8_t>(1 << p));
    pc::VideoWrite(segment, offset, bytes[p]);
  }
  // All four planes are enabled again; otherwise later writes would still reach plane 3 alone.
  pc::SetMapMask(0x0F);
}

TEST_F(EgaTest, MapMaskSelectsThePlanesAWriteStoresInto) {
  pc::SetMapMask(1);
  pc::VideoWrite(pc::SEG_PAGE0, 0, 0xFF);
  EXPECT_EQ(pc::PixelAt(0, 0, 0), 1);  // plane 0 only
  pc::SetMapMask(0x0C);
  pc::VideoWrite(pc::SEG_PAGE0, 0, 0x80);
  // Plane 0 still holds its 1 from the first write, and planes 2 and 3 add 4 and 8, which makes
  // 13.
  EXPECT_EQ(pc::PixelAt(0, 0, 0), 13);  // planes 2 and 3 added on the leftmost pixel
  EXPECT_EQ(pc::PixelAt(0, 1, 0), 1);   // and cleared on the others
}

TEST_F(EgaTest, ReadReturnsTheSelectedPlaneAndLoadsAllFourLatches) {
  WritePlanes(pc::SEG_PAGE0, 5, {0x11, 0x22, 0x44, 0x88});
  for (uint8_t p = 0; p < 4; ++p) {
    pc::SetReadMap(p);
    // The four bytes are 0x11 shifted left by the plane number, so a read from the wrong plane
    // cannot give the right value.
    EXPECT_EQ(pc::VideoRead(pc::SEG_PAGE0, 5), 0x11 << p);
  }
  EXPECT_EQ(std::vector<uint8_t>(pc::Ega().latch, pc::Ega().latch + 4),
            (std::vector<uint8_t>{0x11, 0x22, 0x44, 0x88}));
}

TEST_F(EgaTest, LatchedWriteCopiesAllPlanesOfARectangleAndIgnoresTheCpuByte) {
  // A 2-byte by 3-row block of mixed colours at byte column 1, copied to column 10.
  for (int y = 0; y < 3; ++y) {
    for (int c = 1; c <= 2; ++c) {
      WritePlanes(pc::SEG_PAGE0, uint16_t(y * 80 + c), {uint8_t(0x0F + y), 0xF0, uint8_t(c), 0x3C});
    }
  }
  // Byte columns 1 and 2 cover pixels 8 to 23; columns 10 and 11, where the copy lands, cover 80
  // to 95.
  const auto source = gfxtest::ArtOf(8, 0, 23, 2);
  pc::SetWriteMode(1);
  for (int y = 0; y < 3; ++y) {
    for (int c = 1; c <= 2; ++c) {
      // The read is what loads the latches, so it has to come before each write. The value it
      // returns is not needed, and the 0x00 written next must not show up in the copy.
      pc::VideoRead(pc::SEG_PAGE0, uint16_t(y * 80 + c));
      pc::VideoWrite(pc::SEG_PAGE0, uint16_t(y * 80 + c + 9), 0x00);
    }
  }
  EXPECT_EQ(gfxtest::ArtOf(80, 0, 95, 2), source);
  // Latched writes honour the map mask too.
  pc::VideoRead(pc::SEG_PAGE0, 1);
  pc::SetMapMask(1);
  pc::VideoWrite(pc::SEG_PAGE0, 300, 0x00);
  // Plane 0 receives the latched 0x0F from row 0, column 1. Plane 1 stays 0 although its latch
  // holds 0xF0, because the mask left it out.
  EXPECT_EQ(pc::Ega().plane[0][300], 0x0F);
  EXPECT_EQ(pc::Ega().plane[1][300], 0x00);
}

TEST_F(EgaTest, SegmentA800IsPageOneAndLeavesPageZeroAlone) {
  pc::VideoWrite(pc::SEG_PAGE1, 80 * 10 + 2, 0xFF);
  // Byte 2 of row 10 starts at pixel 16, and 0xFF in all four planes gives colour 15.
  EXPECT_EQ(pc::PixelAt(1, 16, 10), 15);
  EXPECT_EQ(pc::PixelAt(0, 16, 10), 0);
  EXPECT_EQ(pc::Ega().plane[3][pc::PAGE1_OFFSET + 80 * 10 + 2], 0xFF);
  // A page-to-page latched copy, as the lit buttons do.
  pc::SetWriteMode(1);
  pc::VideoRead(pc::SEG_PAGE1, 80 * 10 + 2);
  pc::VideoWrite(pc::SEG_PAGE0, 80 * 10 + 2, 0);
  EXPECT_EQ(pc::PixelAt(0, 16, 10), 15);
}

TEST_F(EgaTest, OnlyTheModelledRegistersAnswer) {
  pc::PortOut(pc::PORT_SEQ_INDEX, 1);  // clocking mode: not modelled
  pc::PortOut(pc::PORT_SEQ_DATA, 0x03);
  pc::PortOut(pc::PORT_GC_INDEX, 3);  // rotate/function select: not modelled
  pc::PortOut(pc::PORT_GC_DATA, 0x18);
  EXPECT_TRUE(gfxtest::AdapterInDefaultState());
  pc::PortOut(pc::PORT_GC_INDEX, pc::GC_READ_MAP);
  pc::PortOut(pc::PORT_GC_DATA, 0xFE);  // only the plane bits count
  // 0xFE keeps only its low two bits, binary 10, which selects plane 2.
  EXPECT_EQ(pc::Ega().readMap, 2);
}

TEST_F(EgaTest, PutPixelOfGetPixelRestoresTheDefaultState) {
  pc::PutPixel(0, 0, 9);
  pc::SetMapMask(4);
  pc::SetReadMap(3);
  pc::SetWriteMode(1);
  // GetPixel is an argument, so it runs first and has to read the right colour under the altered
  // registers. The 9 it returns is then written back.
  pc::PutPixel(0, 0, pc::GetPixel(0, 0));
  EXPECT_TRUE(gfxtest::AdapterInDefaultState());
  EXPECT_EQ(pc::PixelAt(0, 0, 0), 9);
}

TEST_F(EgaTest, GenerationMovesWithWhatAViewerCanSeeOnly) {
  // Tells whether the action moved the counter at all; by how much does not matter.
  auto changes = [](auto action) {
    const uint64_t before = pc::FrameGeneration();
    action();
    return pc::FrameGeneration() != before;
  };
  std::vector<uint8_t> pixels(pc::SCREEN_WIDTH * pc::SCREEN_HEIGHT);
  EXPECT_TRUE(changes([] { pc::VideoWrite(pc::SEG_PAGE0, 0, 1); }));
  EXPECT_TRUE(changes([] { pc::SetVisualPage(1); }));
  EXPECT_TRUE(changes([] {
    const uint8_t grey[16] = {7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7};
    pc::SetAllPalette(grey);
  }));
  EXPECT_TRUE(changes([] { pc::Bar(0, 0, 3, 3); }));
  EXPECT_TRUE(changes([] { pc::ResetEga(); }));
  EXPECT_FALSE(changes([] { pc::VideoRead(pc::SEG_PAGE0, 0); }));
  EXPECT_FALSE(changes([] { pc::PortOut(pc::PORT_SEQ_INDEX, 2); }));
  EXPECT_FALSE(changes([] { pc::GetPixel(0, 0); }));
  // Rendering must not count as a change, or a viewer that redraws whenever the number moves would
  // keep setting itself off.
  EXPECT_FALSE(changes([&] { pc::RenderVisiblePage(pixels.data()); }));
}

TEST_F(EgaTest, RenderVisiblePageShowsTheSelectedPage) {
  pc::SetActivePage(1);
  // The pixel goes to page 1 while page 0 is still shown. It is the bottom right one, so it lands
  // in the last element of the buffer.
  pc::PutPixel(639, 349, 12);
  std::vector<uint8_t> pixels(pc::SCREEN_WIDTH * pc::SCREEN_HEIGHT);
  pc::RenderVisiblePage(pixels.data());
  EXPECT_EQ(pixels.back(), 0);
  pc::SetVisualPage(1);
  pc::RenderVisiblePage(pixels.data());
  EXPECT_EQ(pixels.back(), 12);
  EXPECT_EQ(pixels[0], 0);
}

// Every pixel of either page as PixelAt reads it, whatever the planes hold.
TEST_F(EgaTest, RenderPageAgreesWithPixelAtEverywhere) {
  // A fixed seed fills the planes with the same bytes on every run, so a failure can be repeated.
  std::mt19937 random(7);
  for (auto& plane : pc::Ega().plane) {
    for (uint8_t& byte : plane) byte = static_cast<uint8_t>(random());
  }
  std::vector<uint8_t> pixels(pc::SCREEN_WIDTH * pc::SCREEN_HEIGHT);
  for (int page : {0, 1}) {
    pc::RenderPage(page, pixels.data());
    int wrong = 0;
    for (int y = 0; y < pc::SCREEN_HEIGHT; ++y) {
      for (int x = 0; x < pc::SCREEN_WIDTH; ++x) {
        // Mismatches are counted, so a broken page gives one failure with a total instead of one
        // for each pixel.
        wrong += pixels[y * pc::SCREEN_WIDTH + x] != pc::PixelAt(page, x, y);
      }
    }
    EXPECT_EQ(wrong, 0) << "page " << page;
  }
}

TEST(EgaColours, SixBitColoursToRgb) {
  // The low three bits add 0xAA to blue, green and red, the high three add 0x55 in the same order.
  // 20 is 16 + 4: 0x55 of green and 0xAA of red, giving 0xAA5500.
  const struct {
    uint8_t ega;
    uint32_t rgb;
  } cases[] = {{0, 0x000000}, {63, 0xFFFFFF}, {7, 0xAAAAAA},  {56, 0x555555},
               {1, 0x0000AA}, {62, 0xFFFF55}, {20, 0xAA5500}, {36, 0xFF0000}};
  for (const auto& c : cases) EXPECT_EQ(pc::EgaColourRgb(c.ega), c.rgb) << int(c.ega);
}

TEST(EgaReset, PowerOnStateAndTheVideoModeQuery) {
  pc::VideoWrite(pc::SEG_PAGE0, 7, 0x55);
  pc::SetWriteMode(1);
  pc::ResetEga();
  EXPECT_TRUE(gfxtest::AdapterInDefaultState());
  EXPECT_EQ(pc::Ega().plane[0][7], 0);
  // Entry 6 is not 6 but 20, the brown 0xAA5500 of the colour test above.
  EXPECT_EQ(pc::Ega().palette[6], 20);
  EXPECT_EQ(pc::BiosVideoMode(), pc::VIDEO_MODE_EGA_HI);
}

}  // namespace
