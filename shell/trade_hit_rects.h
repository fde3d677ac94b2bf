// Where the order cells and the trading buttons lie on the screen, and the
// highlight of the current cell.
#pragma once

#include <array>

#include "game/order_desk.h"
#include "platform/rect.h"
#include "shell/board_geometry.h"

namespace shell {

// Entries 1..18 the order cells (c = (column - 1) * 6 + company), 19..25 the
// seven buttons; entry 0 unused. Screen coordinates.
inline constexpr int TRADE_HIT_COUNT = game::TRADE_CELL_COUNT + TRADE_BUTTON_COUNT;
extern std::array<pc::Rect, TRADE_HIT_COUNT + 1> TradeHitRects;

// Fills TradeHitRects from the trading window's rectangle.
void FillTradeHitRects(const pc::Rect& window);
// Inverts cell GameState::tradeCursor; twice restores it.
void ToggleCellHighlight();

}  // namespace shell
