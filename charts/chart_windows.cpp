/*
 * Draws the contents of the chart windows from the game state. Each drawer takes the area below
 * the title bar, finds the largest value to scale against and hands both to a line, bar or history
 * chart routine. The holdings and prices charts share chartValues, which DrawValueChart reads, so
 * it must be filled before that call.
 */
#include "charts/chart_windows.h"

#include "charts/bar_chart.h"
#include "charts/chart_style.h"
#include "charts/chart_values.h"
#include "charts/history_chart.h"
#include "charts/line_chart.h"
#include "resources/palettes.h"

namespace charts {

namespace {

constexpr int BACK_COLOUR = res::COLOUR_LIGHT_GREY;
constexpr int GRID_COLOUR = res::COLOUR_DARK_GREY;
constexpr int LABEL_COLOUR = res::COLOUR_WHITE;  // on the bars' front faces
constexpr int SCALE_ROWS = 10;
constexpr int MONTH_COLUMNS = 10;
constexpr int HISTORY_COLUMNS = 11;
constexpr int TITLE_BAR_HEIGHT = 18;

// The largest of values[first..last]; a scale up to 0 would divide by zero,
// so it becomes 1.
template <typename Values>
double ScaleMax(const Values& values, int first, int last) {
  // Needs first to be a valid index, as it is read before the loop; values 2, 5, 3 give 5, and 0,
  // 0, 0 give 1.
  double max = values[first];
  for (int k = first + 1; k <= last; ++k) {
    if (values[k] > max) max = values[k];
  }
  return max == 0 ? 1.0 : max;
}

void DrawValueChart(const game::GameState& g, const pc::Rect& windowRect) {
  const pc::Rect r = ChartRect(windowRect);
  const double max = ScaleMax(chartValues, 1, game::COMPANY_COUNT);
  DrawBarChart3D(g, r.x1, r.y1, r.x2, r.y2, LEGEND_RIGHT, true, BACK_COLOUR, LABEL_COLOUR,
                 GRID_COLOUR, game::COMPANY_COUNT, max, SCALE_ROWS);
}

}  // namespace

pc::Rect ChartRect(const pc::Rect& w) {
  // A window from (0, 0) to (200, 150) gives (1, 19) to (199, 149); the casts are needed because
  // the sums are int and braces refuse to narrow.
  return {static_cast<int16_t>(w.x1 + 1), static_cast<int16_t>(w.y1 + TITLE_BAR_HEIGHT + 1),
          static_cast<int16_t>(w.x2 - 1), static_cast<int16_t>(w.y2 - 1)};
}

void DrawCapitalChart(const game::GameState& g, const pc::Rect& windowRect) {
  const pc::Rect r = ChartRect(windowRect);
  const double max = ScaleMax(g.capitalWindow, 0, game::NewestSlot(g.month));
  DrawLineChart(g, r.x1, r.y1, r.x2, r.y2, BACK_COLOUR, GRID_COLOUR, SCALE_ROWS, MONTH_COLUMNS, max,
                0.0, g.month);
}

void DrawHoldingsChart(const game::GameState& g, const pc::Rect& windowRect) {
  for (int c = 1; c <= game::COMPANY_COUNT; ++c) {
    const game::Company& company = g.company(c);
    chartValues[c] = company.price * company.holdings[g.month];
  }
  DrawValueChart(g, windowRect);
}

void DrawPricesChart(const game::GameState& g, const pc::Rect& windowRect) {
  for (int c = 1; c <= game::COMPANY_COUNT; ++c) chartValues[c] = g.company(c).price;
  DrawValueChart(g, windowRect);
}

void DrawCompanyChart(const game::GameState& g, const pc::Rect& windowRect, int c) {
  // Keeps SeriesColour and the company lookup from being indexed outside 1 to COMPANY_COUNT.
  if (c < 1 || c > game::COMPANY_COUNT) return;
  const pc::Rect r = ChartRect(windowRect);
  const double max = ScaleMax(g.company(c).priceWindow, 0, game::NewestSlot(g.month));
  DrawHistoryChart3D(g, r.x1, r.y1, r.x2, r.y2, BACK_COLOUR, SeriesColour[c], LABEL_COLOUR,
                     GRID_COLOUR, SCALE_ROWS, c, HISTORY_COLUMNS, g.month, max);
}

}  // namespace charts
