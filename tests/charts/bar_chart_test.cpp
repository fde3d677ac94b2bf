#include "charts/bar_chart.h"

#include <gtest/gtest.h>

#include "charts/chart_style.h"
#include "charts/chart_values.h"
#include "charts/chart_windows.h"
#include "support.h"

namespace {

using charts::SeriesColour;
using charts_test::At;
using charts_test::TextAt;

constexpr int BLACK = 15, WHITE = 0, GRID = 6;

TEST(BarChartLayout, HoldingsWindowWithMax1234_5) {
  const pc::Rect r = charts::ChartRect(charts_test::HOLDINGS_WINDOW);
  EXPECT_EQ(r, (pc::Rect{65, 89, 505, 259}));
  const charts::BarLayout l =
      charts::LayOutBarChart(r.x1, r.y1, r.x2, r.y2, charts::LEGEND_RIGHT, 6, 1234.5, 10);
  EXPECT_EQ(l.labelLength, 7);
  EXPECT_EQ(l.colW, 32);
  EXPECT_EQ(l.depth, 17);
  EXPECT_EQ(l.rowH, 14);
  EXPECT_EQ(l.x0, 129);
  EXPECT_EQ(l.y0, 94);
  EXPECT_EQ(l.barW, 8);
  EXPECT_EQ(l.barDepth, 4);
  EXPECT_EQ(l.base, 238);
  EXPECT_EQ(l.legendX, 373);
  EXPECT_EQ(l.legendY, 104);
}

class HoldingsChart : public charts_test::ChartTest {};

// Company 1 holds 16 shares at 77.15625: 1234.5 exactly, the largest value.
// Company 2 holds none: a zero bar.
TEST_F(HoldingsChart, DrawsTheWorkedExampleToThePixel) {
  game::GameState g = charts_test::BlankGame();
  g.month = 3;
  const double prices[] = {77.15625, 5.0, 2.0, 3.0, 4.0, 1.5};
  const int16_t holdings[] = {16, 0, 100, 50, 200, 300};
  for (int c = 1; c <= 6; ++c) {
    g.company(c).price = prices[c - 1];
    g.company(c).holdings[3] = holdings[c - 1];
    g.company(c).holdings[2] = 999;  // another month's holding must not count
  }
  charts::DrawHoldingsChart(g, charts_test::HOLDINGS_WINDOW);
  EXPECT_DOUBLE_EQ(charts::chartValues[1], 1234.5);
  EXPECT_DOUBLE_EQ(charts::chartValues[6], 450.0);

  // Ground and border.
  EXPECT_EQ(At(65, 89), WHITE);
  EXPECT_EQ(At(505, 259), WHITE);
  EXPECT_EQ(At(70, 95), 9);

  // The box: back wall from (161, 94) to (353, 94), its right edge down to
  // the back floor at 234, the front floor line at 251.
  EXPECT_EQ(At(353, 94), GRID);
  EXPECT_EQ(At(353, 200), GRID);
  EXPECT_EQ(At(130, 251), GRID);
  EXPECT_EQ(At(129, 200), GRID);  // front edge

  // Bar 1, full height: front face (165, 98)-(181, 238).
  EXPECT_EQ(At(165, 150), BLACK);
  EXPECT_EQ(At(181, 150), BLACK);
  EXPECT_EQ(At(165, 238), BLACK);
  EXPECT_EQ(At(170, 200), SeriesColour[1]);
  // Top face in stripes (odd columns coloured), right face in a checkerboard.
  EXPECT_EQ(At(177, 96), SeriesColour[1]);
  EXPECT_EQ(At(176, 96), WHITE);
  EXPECT_EQ(At(185, 160), WHITE);
  EXPECT_EQ(At(186, 160), SeriesColour[1]);
  EXPECT_EQ(At(185, 161), SeriesColour[1]);
  // The dotted scale line across the front face one rowH above the base.
  EXPECT_EQ(At(166, 224), GRID);
  EXPECT_EQ(At(168, 224), SeriesColour[1]);
  EXPECT_TRUE(TextAt(145, 100, "1234.50", WHITE));

  // Bar 2, zero: its top face lies on the floor in stripes, no right face.
  EXPECT_EQ(At(197, 238), BLACK);
  EXPECT_EQ(At(213, 238), BLACK);
  EXPECT_EQ(At(209, 236), SeriesColour[2]);
  EXPECT_EQ(At(210, 236), WHITE);
  EXPECT_EQ(At(203, 236), SeriesColour[2]);
  EXPECT_EQ(At(204, 236), WHITE);
  EXPECT_TRUE(TextAt(181, 240, "  0.00", WHITE));

  // Scale: max / 10 per row, the bottom label at the front floor.
  EXPECT_TRUE(TextAt(79, 248, "  0.00", BLACK));
  EXPECT_TRUE(TextAt(79, 178, "617.25", BLACK));
  EXPECT_TRUE(TextAt(71, 108, "1234.50", BLACK));

  // Legend: six swatches from (373, 104), 14 pixels apart.
  for (int i = 1; i <= 6; ++i) {
    const int top = 104 + 14 * (i - 1);
    EXPECT_EQ(At(373, top), BLACK) << i;
    EXPECT_EQ(At(389, top + 8), BLACK) << i;
    EXPECT_EQ(At(381, top + 4), SeriesColour[i]) << i;
    EXPECT_TRUE(TextAt(389, top, " - " + g.company(i).chartName, BLACK));
  }
}

TEST_F(HoldingsChart, WithoutSharesShowsSixFlatBarsOnAScaleOfOne) {
  game::GameState g = charts_test::BlankGame();
  for (int c = 1; c <= 6; ++c) g.company(c).price = 10.0 * c;
  charts::DrawHoldingsChart(g, charts_test::HOLDINGS_WINDOW);

  // max 1: L = 6, colW = 33, depth = 18, X0 = 121, base = 238.
  const char* scale[] = {"  0.00", "  0.10", "  0.20", "  0.30", "  0.40", "  0.50",
                         "  0.60", "  0.70", "  0.80", "  0.90", "  1.00"};
  for (int k = 0; k <= 10; ++k) EXPECT_TRUE(TextAt(71, 249 - 14 * k, scale[k], BLACK));
  for (int i = 1; i <= 6; ++i) {
    const int bx = 158 + 33 * (i - 1);
    EXPECT_TRUE(TextAt(bx - 16, 240, "  0.00", WHITE)) << i;
    EXPECT_EQ(At(bx, 238), BLACK) << i;
    // Nothing of the bar stands above its top face.
    EXPECT_EQ(charts_test::CountColour({int16_t(bx), 94, int16_t(bx + 24), 232}, SeriesColour[i]),
              0)
        << i;
  }
}

TEST_F(HoldingsChart, PricesChartShowsThePrices) {
  game::GameState g = charts_test::BlankGame();
  for (int c = 1; c <= 6; ++c) g.company(c).price = 1.25 * c;
  charts::DrawPricesChart(g, charts_test::PRICES_WINDOW);
  for (int c = 1; c <= 6; ++c) EXPECT_DOUBLE_EQ(charts::chartValues[c], 1.25 * c);
  // max 7.5 in (57, 119, 513, 259): L = 6, colW = 35, depth = 19, rowH = 11,
  // X0 = 113, Y0 = 124: the top label at (113 - 48 - 2, 124 + 19 - 3).
  EXPECT_TRUE(TextAt(63, 140, "  7.50", BLACK));
  EXPECT_TRUE(TextAt(63, 250, "  0.00", BLACK));
}

// Values no game produces - negative, enormous, a zero scale - draw where the
// formulas put them (clipped by the screen) and end.
TEST_F(HoldingsChart, WildValuesDrawWithoutHarm) {
  const game::GameState g = charts_test::BlankGame();
  const double wild[] = {-1e300, -50.0, 0.0, 1e300, 5.0, -0.001};
  for (int i = 1; i <= 6; ++i) charts::chartValues[i] = wild[i - 1];
  for (const double max : {10.0, 0.0, -10.0}) {
    SetUp();
    charts::DrawBarChart3D(g, 65, 89, 505, 259, charts::LEGEND_RIGHT, true, 9, WHITE, GRID, 6, max,
                           10);
    EXPECT_EQ(At(65, 89), WHITE) << max;  // the border is there: the drawing got that far
    EXPECT_EQ(At(10, 10), 0) << max;
  }
  charts::DrawBarChart3D(g, 65, 89, 505, 259, charts::LEGEND_BELOW, true, 9, WHITE, GRID, 6, 10.0,
                         10);
  charts::DrawBarChart3D(g, 65, 89, 70, 95, charts::LEGEND_RIGHT, true, 9, WHITE, GRID, 6, 10.0,
                         10);  // too small for a scale step
}

}  // namespace
