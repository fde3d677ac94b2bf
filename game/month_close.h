// The month close: the whole monthly turn of the market, run when the player
// confirms the month's orders.
#pragma once

#include "game/game_state.h"
#include "game/market.h"

namespace game {

// What the close asks of the screens above it.
struct MonthCloseUi {
  virtual ~MonthCloseUi() = default;
  // The calendar's month step. It must do AdvanceCalendarMonth's bookkeeping
  // (the December dividend depends on monthOfYear).
  virtual void AdvanceMonth(GameState& g) = 0;
  // The new prices are in: the quotes and the trading window are out of date.
  virtual void PricesChanged() = 0;
  // Opens the offers window on this close's results (before the orders reset).
  virtual void ShowOffers(GameState& g) = 0;
};

// Only the bookkeeping: for runs without a screen (benchmarks, tools, tests).
struct QuietMonthCloseUi : MonthCloseUi {
  void AdvanceMonth(GameState& g) override;
  void PricesChanged() override {}
  void ShowOffers(GameState&) override {}
};

// Expects the confirmed slot copied into every company's price and
// confirmedQty. Does nothing once month has reached GAME_LENGTH (or when
// periodCount is not month + 1): there is no month left to close.
void MonthClose(GameState& g, Market& market, MonthCloseUi& ui);

// Every order slot back to no order at the new price; news may break again.
void ResetOrders(GameState& g);

}  // namespace game
