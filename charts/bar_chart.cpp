/*
 * Lays out and draws one bar per company from chartValues, which the caller must fill first.
 * LayOutBarChart fits the box, scale labels and legend into the rectangle. DrawBarChart3D then
 * paints the ground, box, bars, scale and legend in that order, because the ground would cover
 * anything drawn before it.
 */
#include "charts/bar_chart.h"

#include <algorithm>

#include "charts/chart_format.h"
#include "charts/chart_ground.h"
#include "charts/chart_math.h"
#include "charts/chart_style.h"
#include "charts/chart_values.h"
#include "charts/legend.h"

namespace charts {

namespace {

constexpr int LEGEND_WIDTH = 160;      // room kept to the right of the box
constexpr int LEGEND_BOX_WIDTH = 140;  // a legend line centred below the box
constexpr int LEGEND_LINE_HEIGHT = 14;

}  // namespace

BarLayout LayOutBarChart(int x1, int y1, int x2, int y2, int legendPosition, int barCount,
                         double max, int rows) {
  // Keeps the bar index inside chartValues and SeriesColour, and m + 1 at least 1 for the
  // divisions below.
  const int m = std::clamp(barCount, 0, game::COMPANY_COUNT);
  BarLayout l;
  l.rows = std::max(rows, 0);
  l.columns = m;
  l.labelLength = static_cast<int>(FormatFixed(max, 6, 2).size());
  const int width = x2 - x1 - GLYPH_WIDTH * l.labelLength;
  const bool right = legendPosition == LEGEND_RIGHT;
  // Divides by one column more than there are bars, as the side wall's slant takes up a colW. With
  // x from 0 to 639, a six-character scale, six bars and the legend on the right: (591 - 160) / 7
  // = 61.
  l.colW = right ? (width - LEGEND_WIDTH) / (m + 1) : width / (m + 1) - 1;
  l.depth = NearestCoord(DEPTH_RATIO * l.colW);
  int plotH = y2 - y1 - l.depth - 5;
  if (!right) plotH -= LEGEND_LINE_HEIGHT * m;
  l.rowH = l.rows > 0 ? plotH / l.rows : 0;
  l.x0 = x1 + GLYPH_WIDTH * l.labelLength + GLYPH_WIDTH;
  l.y0 = y1 + 5;
  LayOutBars(l);
  if (right) {
    l.legendX = l.x0 + (m + 1) * l.colW + 20;
    l.legendY = l.y0 + 10;
  } else {
    l.legendX = (x2 - l.x0 - LEGEND_BOX_WIDTH) / 2 + l.x0;
    l.legendY = l.FrontFloorY() + 2;
  }
  return l;
}

void DrawBarChart3D(const game::GameState& g, int x1, int y1, int x2, int y2, int legendPosition,
                    bool legendShown, int backColour, int labelColour, int gridColour, int barCount,
                    double max, int rows) {
  const BarLayout l = LayOutBarChart(x1, y1, x2, y2, legendPosition, barCount, max, rows);
  DrawChartGround(x1, y1, x2, y2, backColour);
  DrawBox3D(l, gridColour);
  for (int i = 1; i <= l.columns; ++i) {
    const double v = chartValues[i];
    // A bar less than a pixel high has no right face to fill.
    DrawBar3D(l, BarLeft(l, i - 1), v, max, SeriesColour[i], labelColour, gridColour,
              BarHeight(l, v, max) > 0);
  }
  DrawBarScale(l, max);
  if (legendShown) DrawLegend(g, l.legendX, l.legendY, COLOUR_OUTLINE, l.columns);
}

}  // namespace charts
