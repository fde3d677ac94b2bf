/*
 * Draws one company's price window as a row of 3D bars with month numbers beneath.
 * LayOutHistoryChart sizes the box for the full column count, and DrawHistoryChart3D then draws
 * the ground, box, bars up to NewestSlot, scale, month labels and legend entry, in that order.
 */
#include "charts/history_chart.h"

#include <algorithm>
#include <string>

#include "charts/chart_format.h"
#include "charts/chart_ground.h"
#include "charts/chart_math.h"
#include "charts/chart_style.h"
#include "charts/legend.h"
#include "platform/graph.h"

namespace charts {

namespace {

constexpr int LEGEND_HALF_WIDTH = 70;

}  // namespace

BarLayout LayOutHistoryChart(int x1, int y1, int x2, int y2, int rows, int columns, double max) {
  BarLayout l;
  l.rows = std::max(rows, 0);
  l.columns = std::max(columns, 0);
  l.labelLength = static_cast<int>(FormatFixed(max, 6, 2).size());
  // The extra column is room for the side wall's slant. With x from 0 to 639, a six-character
  // scale and 11 columns: 591 / 12 - 2 = 47.
  l.colW = (x2 - x1 - GLYPH_WIDTH * l.labelLength) / (l.columns + 1) - 2;
  l.depth = NearestCoord(DEPTH_RATIO * l.colW);
  // The 37 rows cover the 5 above y0 and leave at least 32 below the front floor, where the month
  // labels go.
  l.rowH = l.rows > 0 ? (y2 - y1 - l.depth - 37) / l.rows : 0;
  l.x0 = x1 + GLYPH_WIDTH * l.labelLength + GLYPH_WIDTH;
  l.y0 = y1 + 5;
  LayOutBars(l);
  l.legendX = (x2 - l.x0) / 2 + l.x0 - LEGEND_HALF_WIDTH;
  l.legendY = l.BackFloorY() + 10;
  return l;
}

void DrawHistoryChart3D(const game::GameState& g, int x1, int y1, int x2, int y2, int backColour,
                        int barColour, int labelColour, int gridColour, int rows, int c,
                        int columns, int pointCount, double max) {
  if (c < 1 || c > game::COMPANY_COUNT) return;
  const game::Company& company = g.company(c);
  const BarLayout l = LayOutHistoryChart(x1, y1, x2, y2, rows, columns, max);
  DrawChartGround(x1, y1, x2, y2, backColour);
  DrawBox3D(l, gridColour);

  const int n = game::NewestSlot(pointCount);
  for (int k = 0; k <= n; ++k) {
    const double v = company.priceWindow[k];
    DrawBar3D(l, BarLeft(l, k), v, max, barColour, labelColour, gridColour,
              l.PlotHeight() * v / max > 0);
  }
  DrawBarScale(l, max);

  pc::SetColor(COLOUR_OUTLINE);
  // Past WINDOW_LAST the labels slide so that the last one is pointCount: a count of WINDOW_LAST +
  // 3 starts them at 3. Before that they run from 0 to WINDOW_LAST.
  const int first = pointCount > game::WINDOW_LAST ? pointCount - game::WINDOW_LAST : 0;
  for (int k = 0; k <= game::WINDOW_LAST; ++k) {
    const std::string label = std::to_string(first + k);
    pc::OutTextXY(l.x0 + k * l.colW + (l.colW - TextWidth(label)) / 2, l.FrontFloorY() + 2, label);
  }
  DrawLegendEntry(g, l.legendX, l.legendY, COLOUR_OUTLINE, c);
}

}  // namespace charts
