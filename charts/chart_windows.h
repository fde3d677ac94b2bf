// The four chart windows: each computes its data and scale from the game and
// draws inside the window whose outer frame is windowRect. The window must be
// open and framed; the charts keep nothing between calls but chartValues.
#pragma once

#include "game/game_state.h"
#include "platform/rect.h"

namespace charts {

// Inside the border and below the title bar.
pc::Rect ChartRect(const pc::Rect& windowRect);

void DrawCapitalChart(const game::GameState& g, const pc::Rect& windowRect);
void DrawHoldingsChart(const game::GameState& g, const pc::Rect& windowRect);
void DrawPricesChart(const game::GameState& g, const pc::Rect& windowRect);
// Company c = 1..6; nothing is drawn for another number.
void DrawCompanyChart(const game::GameState& g, const pc::Rect& windowRect, int c);

}  // namespace charts
