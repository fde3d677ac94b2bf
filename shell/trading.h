// The order desk of the trading window: one input event per call.
#pragma once

#include <cstdint>

#include "platform/rect.h"

namespace shell {

// What an input on the trading window asks for. Buttons 1..7 give the
// actions of their own numbers.
enum class TradeAction : int8_t {
  TRADE_NOTHING = -1,
  TRADE_SELECT = 0,
  TRADE_DECREASE = 1,
  TRADE_INCREASE = 2,
  TRADE_COARSER = 3,
  TRADE_FINER = 4,
  TRADE_NEXT_CELL = 5,
  TRADE_CONFIRM = 6,
  TRADE_CONFIRM_BUTTON = 7,
  TRADE_PREVIOUS_CELL = 8,
};

struct TradeHit {
  TradeAction action = TradeAction::TRADE_NOTHING;
  int cell = 0;  // 1..18 for TRADE_SELECT
};

// The entry of TradeHitRects strictly inside which (x, y) lies.
TradeHit TradeHitTest(int x, int y);
// The pointer's current position through TradeHitTest.
TradeHit TradeHitTest();

// One input event inside WIN_TRADING: the key the main loop read (keyRead,
// keyCode), else the pointer. `window` is WIN_TRADING's rectangle.
void HandleTradingInput(const pc::Rect& window);

// The keys the desk reads before the window manager's key map would give them
// other meanings: the window manager's ownsKey hook for WIN_TRADING.
bool DeskClaimsKey(uint16_t keyCode);

}  // namespace shell
