#include "game/new_game.h"

#include <algorithm>

#include "game/calendar_state.h"
#include "game/history_windows.h"

namespace game {

namespace {

constexpr int MAX_BREAKPOINTS = 9;

void DrawCompanyTrend(Company& company, RandomState& random) {
  // Gives 2..9 breakpoints, so the array needs two more places for the ends.
  const int count = static_cast<int>(Random(random, 8)) + 2;
  // b[0] = 1 and b[count + 1] = 50 frame the drawn breakpoints b[1..count].
  std::array<int, MAX_BREAKPOINTS + 2> b{};
  for (int i = 1; i <= count; ++i) {
    int month;
    do {
      // Zero and months already drawn are rejected, which leaves distinct months in 1..49.
      month = static_cast<int>(Random(random, GAME_LENGTH));
    } while (month == 0 || std::find(b.begin() + 1, b.begin() + i, month) != b.begin() + i);
    b[i] = month;
  }
  std::sort(b.begin() + 1, b.begin() + count + 1);
  b[0] = 1;
  b[count + 1] = GAME_LENGTH;
  // Segments share their boundary month; the later segment keeps it.
  for (int k = 0; k <= count; ++k) {
    const double value = TREND_VALUES[Random(random, TREND_VALUES.size())];
    // With breakpoints 12 and 30 the segments are 1..12, 12..30 and 30..50; month 12 ends up with
    // the second value.
    for (int m = b[k]; m <= b[k + 1]; ++m) company.trend[m] = value;
  }
}

}  // namespace

void DrawTrendSchedule(GameState& g, Market& market) {
  Reseed(market);
  for (Company& company : g.companies) DrawCompanyTrend(company, market.random);
}

void NewGame(GameState& g, Market& market) {
  g.gameOver = false;
  g.newsUnread = true;
  g.usedEvents.reset();
  g.usedEvents.set(EVENT_SENTINEL);

  for (Company& company : g.companies) {
    company.caption.clear();
    company.price = 0.0;
    company.confirmedQty = 0;
    company.buyPrice = company.holdPrice = company.sellPrice = 0.0;
    company.buyQty = company.holdQty = company.sellQty = 0;
    company.orderMode = ORDER_NONE;
    company.priceShock.fill(0.0);
  }
  g.cash.fill(0.0);
  g.monthConfirmed.fill(false);
  g.cash[0] = START_CASH;

  DrawTrendSchedule(g, market);

  for (Company& company : g.companies) company.caption = company.name;
}

void StartMarket(GameState& g, Market& market) {
  g.priceStep = 0.01;
  g.quantityStep = 1;
  g.tradeCursor = 1;
  g.month = 0;
  g.monthOfYear = 0;
  g.yearShown = START_YEAR;
  for (int i = 0; i < COMPANY_COUNT; ++i) g.companies[i].holdings[0] = START_HOLDINGS[i];

  Reseed(market);
  g.initialCash = g.cash[0];

  RandomState& random = market.random;
  for (Company& company : g.companies) {
    // Ranges from 0.1 to 2.0 in tenths.
    company.dividend = Random(random, 20) / 10.0 + 0.1;
    // Ranges from 1.00 to 20.98 in steps of 0.02.
    const double p = Random(random, 1000) / 50.0 + 1.0;
    company.holdPrice = p;
    company.price = p;
    company.buyPrice = company.price;
    company.sellPrice = company.price;
    company.execBuyPrice = p;
    company.execSellPrice = 0.0;
    company.lastPrice = p;
    company.demand = static_cast<int16_t>(Random(random, 40) + 10);
    company.supply = static_cast<int16_t>(Random(random, 40) + 10);
    company.playerBuyVolume = company.playerSellVolume = 0;
    company.holdQty = company.buyQty = company.sellQty = 0;
    company.lastQty = 0;
    company.unfilledQty = 0;
    company.lastMode = ORDER_NONE;
  }

  g.newsCount = 0;
  g.periodCount = 0;
  // Needs periodCount 0 to land in slot 0, and leaves it at 1, one ahead of month as MonthClose
  // requires. The capital update below reads the prices stored here.
  UpdatePriceWindow(g);
  UpdateCapitalWindow(g);
  g.monthNameIndex = static_cast<int16_t>(g.monthOfYear % MONTHS_PER_YEAR + 1);
}

}  // namespace game
