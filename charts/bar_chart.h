// The bar chart of one value per company (chartValues), with its legend.
#pragma once

#include "charts/bar_3d.h"
#include "game/game_state.h"

namespace charts {

inline constexpr int LEGEND_BELOW = 0;
inline constexpr int LEGEND_RIGHT = 1;

BarLayout LayOutBarChart(int x1, int y1, int x2, int y2, int legendPosition, int barCount,
                         double max, int rows);

// Bar i (1..barCount, at most 6) shows chartValues[i] in SeriesColour[i].
void DrawBarChart3D(const game::GameState& g, int x1, int y1, int x2, int y2, int legendPosition,
                    bool legendShown, int backColour, int labelColour, int gridColour, int barCount,
                    double max, int rows);

}  // namespace charts
