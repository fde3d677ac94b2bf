/*
 * Plots the capital window as a thick line over a ruled grid. LayOutLineChart turns the rectangle
 * and the two ends of the scale into whole-pixel column and row sizes, and DrawLineChart takes its
 * grid, label and point positions from that one layout, so they stay aligned. Drawing runs from
 * back to front: ground, grid, labels, then the line.
 */
#include "charts/line_chart.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "charts/chart_format.h"
#include "charts/chart_ground.h"
#include "charts/chart_math.h"
#include "charts/chart_style.h"
#include "platform/graph.h"

namespace charts {

namespace {

constexpr int START_POINT_RADIUS = 3;
constexpr int MONTH_LABELS = 10;

// Screen row of a value that lies w above the bottom of the scale.
int RowOf(const LineChartLayout& l, double w, double range) {
  // Screen rows grow downward, so the height is subtracted: on a 200-pixel plot with range 1000, w
  // 250 lies 50 rows above the bottom.
  return l.bottom - TruncCoord(l.PlotHeight() * w / range);
}

// Both branches give the distance from min: with min -50, a value of 30 lies 50 + 30 = 80 up the
// scale.
int PointY(const LineChartLayout& l, double v, double min, double range) {
  return RowOf(l, min > 0 ? v - min : std::fabs(min) + v, range);
}

}  // namespace

LineChartLayout LayOutLineChart(int x1, int y1, int x2, int y2, int rows, int columns, double max,
                                double min) {
  LineChartLayout l;
  l.rows = std::max(rows, 0);
  l.columns = std::max(columns, 0);
  l.labelLength =
      static_cast<int>(std::max(FormatFixed(max, 6, 2).size(), FormatFixed(min, 6, 6).size()));
  const int plotW = x2 - x1 - GLYPH_WIDTH * l.labelLength;
  // The division drops its remainder: 405 pixels over 10 columns give 40 - 2 = 38. Zero columns
  // must not reach the division.
  l.colW = l.columns > 0 ? plotW / l.columns - 2 : 0;
  const int plotH = y2 - y1 - 17;
  l.rowH = l.rows > 0 ? plotH / l.rows : 0;
  l.x0 = x1 + GLYPH_WIDTH * l.labelLength + GLYPH_WIDTH;
  l.y0 = y1 + 5;
  // Built from whole rows rather than from y2, so the last grid line falls exactly on it.
  l.bottom = l.y0 + l.rows * l.rowH;
  return l;
}

void DrawLineChart(const game::GameState& g, int x1, int y1, int x2, int y2, int backColour,
                   int gridColour, int rows, int columns, double max, double min, int pointCount) {
  const LineChartLayout l = LayOutLineChart(x1, y1, x2, y2, rows, columns, max, min);
  DrawChartGround(x1, y1, x2, y2, backColour);

  pc::SetColor(gridColour);
  for (int k = 0; k <= l.rows; ++k) {
    const int y = l.y0 + k * l.rowH;
    pc::Line(l.x0, y, l.x0 + l.columns * l.colW, y);
  }
  for (int k = 0; k <= l.columns; ++k) {
    const int x = l.x0 + k * l.colW;
    pc::Line(x, l.y0, x, l.bottom);
  }

  // The scale steps in whole numbers; the points below use the exact range.
  pc::SetColor(COLOUR_OUTLINE);
  const double range = std::fabs(max - min);
  // With range 1059 and 10 rows the step is 105, so the top label reads min + 1050, a little under
  // max.
  const double step = l.rows > 0 ? std::trunc(range / l.rows) : 0.0;
  for (int k = 0; k <= l.rows; ++k) {
    const std::string label = FormatFixed(min + k * step, 6, 2);
    pc::OutTextXY(l.x0 - TextWidth(label) - 2, l.bottom - k * l.rowH, label);
  }

  // Past the window the labels slide with the data: pointCount 14 gives 5 to 14.
  const int firstMonth = pointCount <= game::WINDOW_LAST ? 1 : pointCount - MONTH_LABELS + 1;
  for (int j = 1; j <= MONTH_LABELS; ++j) {
    const std::string label = std::to_string(firstMonth + j - 1);
    pc::OutTextXY(l.x0 + j * l.colW - TextWidth(label) / 2, l.bottom + 3, label);
  }

  pc::SetColor(SeriesColour[1]);
  pc::SetLineStyle(pc::SOLID_LINE, 0, pc::THICK_WIDTH);
  if (pointCount == 0) {
    pc::Circle(l.x0, RowOf(l, std::fabs(min) + g.capitalWindow[0], range), START_POINT_RADIUS);
  } else {
    const int n = game::NewestSlot(pointCount);
    for (int k = 0; k < n; ++k) {
      pc::Line(l.x0 + k * l.colW, PointY(l, g.capitalWindow[k], min, range),
               l.x0 + (k + 1) * l.colW, PointY(l, g.capitalWindow[k + 1], min, range));
    }
  }
  // The line style outlasts this call, so the thick width is put back to normal.
  pc::SetLineStyle(pc::SOLID_LINE, 0, pc::NORM_WIDTH);
}

}  // namespace charts
