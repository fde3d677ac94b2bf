// The trading window's hit rectangles: a press counts only strictly inside a
// cell or a button.
#include <gtest/gtest.h>

#include "shell/trade_hit_rects.h"
#include "shell/trading.h"

namespace shell {
namespace {

TEST(TradingRules, HitsAreStrictlyInsideTheirRectangles) {
  const pc::Rect trading = {24, 165, 474, 310};
  FillTradeHitRects(trading);
  using enum TradeAction;
  struct HitCase {
    int x, y;
    TradeAction action;
    int cell;
  };
  const HitCase cases[] = {
      {24 + 250, 165 + 48 + 4, TRADE_SELECT, 1},       // BBS quantity
      {24 + 300, 165 + 98 + 4, TRADE_SELECT, 12},      // Texaco price
      {24 + 380, 165 + 58 + 4, TRADE_SELECT, 14},      // Nectar mode
      {24 + 220, 165 + 48 + 4, TRADE_NOTHING, 0},      // on the left edge
      {24 + 250, 165 + 47, TRADE_NOTHING, 0},          // on the top edge
      {24 + 20, 165 + 130, TRADE_DECREASE, 0},         // arrow down
      {24 + 50, 165 + 130, TRADE_INCREASE, 0},         // arrow up
      {24 + 400, 165 + 130, TRADE_CONFIRM_BUTTON, 0},  // end of month
      {24 + 400, 165 + 140, TRADE_NOTHING, 0},         // its bottom edge
      {24 + 100, 165 + 70, TRADE_NOTHING, 0},          // a caption
  };
  for (const HitCase& t : cases) {
    const TradeHit hit = TradeHitTest(t.x, t.y);
    EXPECT_EQ(hit.action, t.action) << t.x << "," << t.y;
    if (t.action == TRADE_SELECT) {
      EXPECT_EQ(hit.cell, t.cell) << t.x << "," << t.y;
    }
  }
}

}  // namespace
}  // namespace shell
