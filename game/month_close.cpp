#include "game/month_close.h"

#include "game/calendar_state.h"
#include "game/fill_orders.h"
#include "game/history_windows.h"
#include "game/market_move.h"

namespace game {

namespace {

// The cash held back for buy orders while they were edited comes back before
// the fills charge for what was bought.
void ReturnHeldCash(GameState& g) {
  // The month has already advanced, so the player's cash is in the entry before it. This must run
  // before MarketMove, while price is still the order price that was held against.
  double cash = g.cash[g.month - 1];
  for (const Company& company : g.companies) {
    if (company.orderMode == ORDER_BUY) cash += company.buyQty * company.price;
  }
  g.cash[g.month] = cash;
  g.cash[g.month - 1] = cash;
}

// What the offers table shows; a sale is paid for here.
void RecordResults(GameState& g) {
  for (Company& company : g.companies) {
    company.lastMode = company.orderMode;
    switch (company.orderMode) {
      case ORDER_NONE:
        company.lastPrice = company.holdPrice;
        break;
      case ORDER_BUY:
        company.lastPrice = company.price;
        company.lastQty = company.buyQty;
        break;
      case ORDER_SELL:
        company.lastPrice = company.sellPrice;
        company.lastQty = company.sellQty;
        // Only the filled part is paid: 100 offered with 30 unfilled pays for 70 shares at the
        // execution price.
        g.cash[g.month] += (company.sellQty - company.unfilledQty) * company.execSellPrice;
        break;
    }
  }
}

}  // namespace

void QuietMonthCloseUi::AdvanceMonth(GameState& g) {
  AdvanceCalendarMonth(g);
}

void MonthClose(GameState& g, Market& market, MonthCloseUi& ui) {
  if (g.month < 0 || g.month >= GAME_LENGTH || g.periodCount != g.month + 1) return;
  g.month += 1;
  ui.AdvanceMonth(g);
  ReturnHeldCash(g);
  for (int c = 1; c <= COMPANY_COUNT; ++c) {
    g.company(c).unfilledQty = 0;
    MarketMove(g, market, c);
    FillOrders(g, market, c);
  }
  UpdatePriceWindow(g);
  ui.PricesChanged();
  RecordResults(g);
  ui.ShowOffers(g);
  UpdateCapitalWindow(g);
  ResetOrders(g);
}

void ResetOrders(GameState& g) {
  for (Company& company : g.companies) {
    company.confirmedQty = 0;
    // By now price is the new market price, so every slot starts the month from it.
    company.holdPrice = company.buyPrice = company.sellPrice = company.price;
    company.holdQty = company.buyQty = company.sellQty = 0;
    company.orderMode = ORDER_NONE;
    company.lastQty = 0;
    company.unfilledQty = 0;
    company.lastMode = ORDER_NONE;
  }
  g.newsUnread = true;
}

}  // namespace game
