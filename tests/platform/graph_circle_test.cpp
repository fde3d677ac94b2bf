/*
 * Checks the outlines pc::Circle draws, whose vertical radius is the given radius times 0.775,
 * rounded to the nearest pixel. Small circles are compared with exact pictures, in which F is
 * colour 15; the large one is tested by its symmetry, bounding box and distance from the ideal
 * ellipse. The remaining cases cover thick lines and clipping.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "graph_test_support.h"
#include "platform/graph.h"

namespace {

using gfxtest::Art;
using gfxtest::ArtOf;
using gfxtest::GraphTest;

class CircleTest : public GraphTest {
 protected:
  // The colour is chosen after the base fixture's own set-up, so nothing done there can replace
  // it.
  void SetUp() override {
    GraphTest::SetUp();
    pc::SetColor(15);
  }
};

TEST_F(CircleTest, SmallCirclesAreAspectCorrectedEllipses) {
  const struct {
    int radius;
    Art art;  // of (cx - 6, cy - 5)..(cx + 6, cy + 5)
  } cases[] = {
      {0,
       {".............", ".............", ".............", ".............", ".............",
        "......F......", ".............", ".............", ".............", ".............",
        "............."}},
      // vertical radius 3 * 0.775 = 2.325 -> 2
      {3,
       {".............", ".............", ".............", ".....FFF.....", "....F...F....",
        "...F.....F...", "....F...F....", ".....FFF.....", ".............", ".............",
        "............."}},
      // 5 * 0.775 = 3.875 -> 4
      {5,
       {".............", "....FFFFF....", "...F.....F...", "..F.......F..", ".F.........F.",
        ".F.........F.", ".F.........F.", "..F.......F..", "...F.....F...", "....FFFFF....",
        "............."}},
  };
  for (const auto& c : cases) {
    // All cases share one centre, so the screen has to be blank again or the previous circle would
    // show in the next picture.
    SetUp();
    pc::Circle(100, 100, c.radius);
    EXPECT_EQ(ArtOf(94, 95, 106, 105), c.art) << c.radius;
  }
}

TEST_F(CircleTest, LargeCircleIsSymmetricWithinItsBoxAndNearTheEllipse) {
  const int cx = 300, cy = 170, r = 100, ry = 78;  // 77.5 to the nearest pixel, halves up
  pc::Circle(cx, cy, r);
  int drawn = 0;
  for (int y = 0; y < pc::SCREEN_HEIGHT; ++y) {
    for (int x = 0; x < pc::SCREEN_WIDTH; ++x) {
      if (pc::PixelAt(0, x, y) == 0) continue;
      ++drawn;
      const int dx = x - cx, dy = y - cy;
      // These bounds come before the mirror checks and keep the mirrored points on the screen,
      // within x 200 to 400 and y 92 to 248.
      ASSERT_LE(std::abs(dx), r);
      ASSERT_LE(std::abs(dy), ry);
      ASSERT_EQ(pc::PixelAt(0, cx - dx, y), 15);
      ASSERT_EQ(pc::PixelAt(0, x, cy - dy), 15);
      // This is 1 on the ideal ellipse. The tolerance allows about one pixel: at dx = 99, dy = 0
      // it is 0.98, and at dx = 0, dy = 77 it is 0.975.
      const double e = double(dx) * dx / (r * r) + double(dy) * dy / (ry * ry);
      ASSERT_NEAR(e, 1.0, 0.03) << dx << "," << dy;
    }
  }
  for (auto [x, y] : {std::pair{cx - r, cy}, {cx + r, cy}, {cx, cy - ry}, {cx, cy + ry}}) {
    EXPECT_EQ(pc::PixelAt(0, x, y), 15) << x << "," << y;
  }
  // The loop checks only pixels that were drawn, so a sparse outline would pass it. An unbroken
  // one needs about 4 * sqrt(100² + 78²) = 507.
  EXPECT_GT(drawn, 500);
}

TEST_F(CircleTest, ThickOutlineIsThreePixelsAcrossAndIgnoresTheStylePattern) {
  // Compared with the thin circle of radius 3 above, the leftmost pixel in column 3 widens to
  // columns 2 to 4, and the top row 3 to rows 2 to 4. The dotted style leaves no gaps.
  pc::SetLineStyle(pc::DOTTED_LINE, 0, pc::THICK_WIDTH);
  pc::Circle(100, 100, 3);
  EXPECT_EQ(ArtOf(94, 95, 106, 105), (Art{
                                         ".............",
                                         ".............",
                                         ".....FFF.....",
                                         "....FFFFF....",
                                         "....FFFFF....",
                                         "..FFF...FFF..",
                                         "....FFFFF....",
                                         "....FFFFF....",
                                         ".....FFF.....",
                                         ".............",
                                         ".............",
                                     }));
}

TEST_F(CircleTest, ClippedAtTheScreenEdge) {
  // Only the lower right quarter is on the screen. 10 * 0.775 = 7.75 rounds to 8, which puts the
  // bottom tip at (0, 8).
  pc::Circle(0, 0, 10);
  EXPECT_EQ(pc::PixelAt(0, 10, 0), 15);
  EXPECT_EQ(pc::PixelAt(0, 0, 8), 15);
}

}  // namespace
