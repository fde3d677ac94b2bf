// The order desk of the trading window: one input event per call.
#pragma once

#include "platform/rect.h"

namespace shell {

// What an input on the trading window asks for.
inline constexpr int TRADE_NOTHING = -1;
inline constexpr int TRADE_SELECT = 0;
inline constexpr int TRADE_DECREASE = 1;
inline constexpr int TRADE_INCREASE = 2;
inline constexpr int TRADE_COARSER = 3;
inline constexpr int TRADE_FINER = 4;
inline constexpr int TRADE_NEXT_CELL = 5;
inline constexpr int TRADE_CONFIRM = 6;
inline constexpr int TRADE_CONFIRM_BUTTON = 7;
inline constexpr int TRADE_PREVIOUS_CELL = 8;

struct TradeHit {
  int action = TRADE_NOTHING;
  int cell = 0;  // 1..18 for TRADE_SELECT
};

// The entry of TradeHitRects strictly inside which (x, y) lies.
TradeHit TradeHitTest(int x, int y);
// The pointer's current position through TradeHitTest.
TradeHit TradeHitTest();

// One input event inside WIN_TRADING: the key the main loop read (keyRead,
// keyCode), else the pointer. `window` is WIN_TRADING's rectangle.
void HandleTradingInput(const pc::Rect& window);

}  // namespace shell
