// Legends: a swatch in each company's series colour and its chart name.
#pragma once

#include "game/game_state.h"

namespace charts {

// Companies 1..n, one 14-pixel line each from (x, y).
void DrawLegend(const game::GameState& g, int x, int y, int textColour, int n);

// Company c alone, on the third line from (x, y). Nothing for c outside 1..6.
void DrawLegendEntry(const game::GameState& g, int x, int y, int textColour, int c);

}  // namespace charts
