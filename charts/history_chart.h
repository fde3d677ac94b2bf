// The bar chart of one company's price over the last months.
#pragma once

#include "charts/bar_3d.h"
#include "game/game_state.h"

namespace charts {

BarLayout LayOutHistoryChart(int x1, int y1, int x2, int y2, int rows, int columns, double max);

// One bar per priceWindow slot of company c (slots 0..min(pointCount, 10)),
// month labels under the floor, the company's legend entry below. Nothing
// is drawn for a company outside 1..6.
void DrawHistoryChart3D(const game::GameState& g, int x1, int y1, int x2, int y2, int backColour,
                        int barColour, int labelColour, int gridColour, int rows, int c,
                        int columns, int pointCount, double max);

}  // namespace charts
