// The icon's source reader and its drawing: clear errors for bad lines,
// shapes hinted to whole pixels, detail only where there is room for it, and
// the pixel drawing of a size used as it stands.
#include <gtest/gtest.h>

#include <string>

#include "tools/icon/icon_raster.h"
#include "tools/icon/icon_source.h"

namespace icon {
namespace {

TEST(IconSource, BadLinesNameTheLineAndTheFault) {
  const struct {
    const char* text;
    const char* message;
  } cases[] = {
      {"canvas 10\nsquare 1 2\n", "icon.txt line 2: unknown keyword 'square'"},
      {"rect red 1 1 5 5\n", "line 1: a shape before 'canvas'"},
      {"canvas 10\nrect red 1 1 5 5\n", "line 2: unknown colour 'red'"},
      {"canvas 10\ncolour red F00\n", "line 2: colour needs a name and RRGGBB"},
      {"canvas 10\ncolour red FF0000\nrect red 5 1 1 5\n", "line 3: an empty rectangle"},
      {"canvas 10\ncolour red FF0000\nline red 1 0 0\n", "needs WIDTH and two points or more"},
      {"canvas 10\ncolour red FF0000\narrow red 1 0 0 5 5\n", "needs WIDTH HEAD and two points"},
      {"canvas 10\ncolour red FF0000\ndisc red 1 1 x\n", "line 3: 'x' is not a number"},
      {"canvas 10\ncolour red FF0000\nedge red 1\n", "line 3: an edge with no shape after it"},
      {"colour red FF0000\nkey r red\npixels 2\nr.\nr\n", "line 5: a row of the 2 px drawing"},
      {"colour red FF0000\nkey r red\npixels 2\nr.\nrx\n", "line 5: no key for 'x'"},
      {"colour red FF0000\nkey r red\npixels 2\nr.\n", "the 2 px drawing is cut short"},
      {"pixels 2\n..\n..\npixels 2\n..\n..\n", "line 4: a second drawing of 2 px"},
  };
  for (const auto& c : cases) {
    IconSource source;
    std::string error;
    EXPECT_FALSE(ReadIconSource(c.text, "icon.txt", source, error)) << c.text;
    EXPECT_NE(error.find(c.message), std::string::npos) << c.text << " gave: " << error;
  }
}

// Alpha of pixel (x, y).
int Alpha(const Image& image, int x, int y) {
  return image.rgba[(static_cast<size_t>(y) * image.size + x) * 4 + 3];
}

TEST(IconDrawing, StraightEdgesCoverWholePixelsAndStaySymmetric) {
  // A rectangle placed symmetrically, its sides at half pixels at every size
  // below, and a thin horizontal line that would blur over two rows if it
  // were centred on a pixel's edge.
  IconSource source;
  std::string error;
  ASSERT_TRUE(
      ReadIconSource("canvas 8\ncolour c 808080\n"
                     "rect c 1 1.2 7 3\n"
                     "line c 0.3 1 6.2 7 6.2\n",
                     "icon.txt", source, error))
      << error;
  for (int size : {12, 20, 28}) {
    Image image;
    ASSERT_TRUE(DrawIcon(source, size, image, error)) << error;
    for (int y = 0; y < size / 2; ++y) {
      for (int x = 0; x < size; ++x) {
        const int a = Alpha(image, x, y);
        EXPECT_TRUE(a == 0 || a == 255) << size << " px at " << x << "," << y;
        EXPECT_EQ(a, Alpha(image, size - 1 - x, y)) << size << " px at " << x << "," << y;
      }
    }
    int lineRows = 0;
    for (int y = size / 2; y < size; ++y) lineRows += Alpha(image, size / 2, y) == 255;
    EXPECT_EQ(lineRows, 1) << size << " px: the thin line is not one row of whole pixels";
  }
}

TEST(IconDrawing, DetailFromItsSizeAndPixelDrawingsAtTheirOwn) {
  IconSource source;
  std::string error;
  ASSERT_TRUE(
      ReadIconSource("canvas 4\ncolour a 0000AA\ncolour b FFFF55\n"
                     "rect a 0 0 4 4\n"
                     "from 8\ndisc b 2 2 1\nfrom 0\n"
                     "key y b\npixels 2\ny.\n.y\n",
                     "icon.txt", source, error))
      << error;
  Image image;
  ASSERT_TRUE(DrawIcon(source, 4, image, error));
  EXPECT_EQ(image.rgba[(1 * 4 + 1) * 4 + 2], 0xAA) << "detail drawn below its size";
  ASSERT_TRUE(DrawIcon(source, 8, image, error));
  EXPECT_EQ(image.rgba[(3 * 8 + 3) * 4 + 2], 0x55) << "detail missing at its size";

  ASSERT_TRUE(DrawIcon(source, 2, image, error));
  const std::vector<uint8_t> drawn = {0xFF, 0xFF, 0x55, 255, 0,    0,    0,    0,
                                      0,    0,    0,    0,   0xFF, 0xFF, 0x55, 255};
  EXPECT_EQ(image.rgba, drawn);

  const IconSource empty;
  EXPECT_FALSE(DrawIcon(empty, 16, image, error));
  EXPECT_EQ(error, "nothing to draw at 16 px");
}

}  // namespace
}  // namespace icon
