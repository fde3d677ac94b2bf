#include "charts/legend.h"

#include <algorithm>
#include <string>

#include "charts/chart_ground.h"
#include "charts/chart_style.h"
#include "platform/graph.h"

namespace charts {

namespace {

constexpr int LEGEND_LINE_HEIGHT = 14;
constexpr int SWATCH_WIDTH = 16;
constexpr int SWATCH_HEIGHT = 8;
constexpr int ENTRY_LINE = 2;  // a lone entry sits where company 3 would

// Swatch and name of company c with the swatch's top-left corner at (x, top).
void DrawSwatch(const game::GameState& g, int x, int top, int textColour, int c) {
  pc::SetColor(COLOUR_OUTLINE);
  pc::Rectangle(x, top, x + SWATCH_WIDTH, top + SWATCH_HEIGHT);
  SetChartFill(FILL_SOLID, SeriesColour[c]);
  pc::FloodFill(x + 1, top + 1, COLOUR_OUTLINE);
  pc::SetColor(textColour);
  pc::OutTextXY(x + SWATCH_WIDTH, top, " - " + g.company(c).chartName);
}

}  // namespace

void DrawLegend(const game::GameState& g, int x, int y, int textColour, int n) {
  n = std::min(n, game::COMPANY_COUNT);
  for (int i = 1; i <= n; ++i) {
    DrawSwatch(g, x, y + LEGEND_LINE_HEIGHT * (i - 1), textColour, i);
  }
}

void DrawLegendEntry(const game::GameState& g, int x, int y, int textColour, int c) {
  if (c < 1 || c > game::COMPANY_COUNT) return;
  DrawSwatch(g, x, y + LEGEND_LINE_HEIGHT * ENTRY_LINE, textColour, c);
}

}  // namespace charts
