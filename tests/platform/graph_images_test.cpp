/*
 * Saves areas of the screen with GetImage and checks what PutImage brings back. A typical test
 * paints a pattern, copies it through Take, calls SetUp to wipe the screen, puts the copy back and
 * compares the two as text art. The copy and the art are plain vectors, so they outlive the wipe.
 */
#include <gtest/gtest.h>

#include <vector>

#include "graph_test_support.h"
#include "platform/graph.h"

namespace {

using gfxtest::Art;
using gfxtest::ArtOf;
using gfxtest::GraphTest;

class ImageTest : public GraphTest {
 protected:
  // A 18x4 block of all sixteen colours at (3, 1): no two neighbours alike.
  void DrawSource() {
    // The colour goes up by 3 per column, and 3 shares no factor with 16, so 18 columns pass
    // through all sixteen values. Columns 3 to 20 begin and end inside a byte, which makes the
    // copy deal with partial bytes.
    for (int y = 1; y <= 4; ++y) {
      for (int x = 3; x <= 20; ++x) pc::PutPixel(x, y, (x * 3 + y * 5) % 16);
    }
  }
  std::vector<uint8_t> Take(int x1, int y1, int x2, int y2) {
    std::vector<uint8_t> buffer(pc::ImageSize(x1, y1, x2, y2));
    pc::GetImage(x1, y1, x2, y2, buffer.data());
    return buffer;
  }
};

TEST_F(ImageTest, ImageSizeCountsFourPlanesOfWholeBytesPerRow) {
  // A size is 6 bytes plus four planes of whole bytes: 9 by 2 pixels take 2 * 4 * 2 + 6 = 22, and
  // swapped corners give the same.
  const struct {
    int x1, y1, x2, y2;
    uint32_t size;
  } cases[] = {
      {0, 0, 0, 0, 10}, {5, 5, 12, 5, 10},        {0, 0, 8, 1, 22},
      {8, 1, 0, 0, 22}, {0, 0, 639, 349, 112006},
  };
  for (const auto& c : cases) EXPECT_EQ(pc::ImageSize(c.x1, c.y1, c.x2, c.y2), c.size) << c.x2;
}

TEST_F(ImageTest, GetImageStoresWidthAndHeightLessOneFirst) {
  // 300 columns are stored as 299, which is 12Bh, low byte first.
  const auto buffer = Take(3, 1, 302, 4);
  EXPECT_EQ(std::vector<uint8_t>(buffer.begin(), buffer.begin() + 4),
            (std::vector<uint8_t>{0x2B, 0x01, 0x03, 0x00}));
}

TEST_F(ImageTest, AnImagePutsBackAtAnyAlignment) {
  DrawSource();
  const Art source = ArtOf(3, 1, 20, 4);
  const auto image = Take(3, 1, 20, 4);
  // The source starts 3 pixels into a byte and these targets 5, 0, 0 and 3 pixels in, so copies
  // with and without a shift are both tried.
  for (int x : {5, 0, 8, 27}) {
    SetUp();
    pc::SetFillStyle(pc::SOLID_FILL, 7);
    pc::Bar(0, 9, 50, 15);
    pc::PutImage(x, 10, image.data(), pc::COPY_PUT);
    EXPECT_EQ(ArtOf(x, 10, x + 17, 13), source) << x;
    // The pixels around are untouched.
    Art expected(7, std::string(51, '7'));
    for (int r = 0; r < 4; ++r) expected[1 + r].replace(x, 18, source[r]);
    EXPECT_EQ(ArtOf(0, 9, 50, 15), expected) << x;
  }
}

TEST_F(ImageTest, PutImageIsClippedAtEveryScreenEdge) {
  DrawSource();
  const Art source = ArtOf(3, 1, 20, 4);
  const auto image = Take(3, 1, 20, 4);
  SetUp();
  pc::PutImage(630, 100, image.data(), pc::COPY_PUT);
  pc::PutImage(-4, 200, image.data(), pc::COPY_PUT);
  pc::PutImage(300, 347, image.data(), pc::COPY_PUT);
  pc::PutImage(300, -2, image.data(), pc::COPY_PUT);
  Art right, left, bottom, top;
  for (int r = 0; r < 4; ++r) {
    right.push_back(source[r].substr(0, 10));
    left.push_back(source[r].substr(4));
  }
  // At y = 347 the first three rows fit above the bottom edge; at y = -2 the last two are left.
  bottom.assign(source.begin(), source.begin() + 3);
  top.assign(source.begin() + 2, source.end());
  EXPECT_EQ(ArtOf(630, 100, 639, 103), right);
  EXPECT_EQ(ArtOf(0, 200, 13, 203), left);
  EXPECT_EQ(ArtOf(300, 347, 317, 349), bottom);
  EXPECT_EQ(ArtOf(300, 0, 317, 1), top);
}

TEST_F(ImageTest, OperationsCombineThePlanes) {
  const struct {
    int op, colour;
  } cases[] = {
      {pc::COPY_PUT, 6}, {pc::XOR_PUT, 12}, {pc::OR_PUT, 14}, {pc::AND_PUT, 2}, {pc::NOT_PUT, 9}};
  // 6 is 0110 and the pixel below it, 10, is 1010: XOR gives 1100 = 12 and AND 0010 = 2, while
  // NOT_PUT stores the inverted image, 1001 = 9.
  for (const auto& c : cases) {
    SetUp();
    pc::PutPixel(0, 0, 6);
    const auto image = Take(0, 0, 0, 0);
    pc::PutPixel(5, 5, 10);
    pc::PutImage(5, 5, image.data(), c.op);
    EXPECT_EQ(pc::PixelAt(0, 5, 5), c.colour) << c.op;
    // A one-pixel image still holds a whole byte per plane, and its seven spare bits must not
    // reach the neighbour.
    EXPECT_EQ(pc::PixelAt(0, 6, 5), 0) << c.op;
  }
}

TEST_F(ImageTest, InvertingInPlaceTwiceRestoresTheArea) {
  DrawSource();
  const Art source = ArtOf(0, 0, 24, 5);
  for (int i = 0; i < 2; ++i) {
    // The area is read again on each pass, so the second NOT_PUT inverts the inverted picture.
    const auto image = Take(3, 1, 20, 4);
    pc::PutImage(3, 1, image.data(), pc::NOT_PUT);
    if (i == 0) {
      EXPECT_EQ(pc::PixelAt(0, 3, 1), 15 - (3 * 3 + 5) % 16);
    }
  }
  EXPECT_EQ(ArtOf(0, 0, 24, 5), source);
}

TEST_F(ImageTest, AnAreaPartlyOffTheScreenReadsAsColourZeroThere) {
  pc::SetFillStyle(pc::SOLID_FILL, 11);
  pc::Bar(0, 0, pc::GetMaxX(), pc::GetMaxY());
  const auto image = Take(636, 347, 643, 352);
  SetUp();
  pc::PutImage(10, 10, image.data(), pc::COPY_PUT);
  EXPECT_EQ(ArtOf(10, 10, 17, 15),
            (Art{"BBBB....", "BBBB....", "BBBB....", "........", "........", "........"}));
}

TEST_F(ImageTest, ImagesGoToTheActivePage) {
  DrawSource();
  const auto image = Take(3, 1, 20, 4);
  pc::SetActivePage(1);
  pc::PutImage(100, 100, image.data(), pc::COPY_PUT);
  EXPECT_EQ(ArtOf(1, 100, 100, 117, 103), ArtOf(0, 3, 1, 20, 4));
  EXPECT_EQ(ArtOf(0, 100, 100, 117, 103), Art(4, std::string(18, '.')));
}

}  // namespace
