// Whole 50-month games of the market model: set-up, one random order for every
// company each month, 50 closes. Items per second = games per second.
#include <benchmark/benchmark.h>

#include <cstdint>

#include "game/calendar_state.h"
#include "game/game_state.h"
#include "game/market.h"
#include "game/market_step.h"
#include "game/month_close.h"
#include "game/new_game.h"

namespace {

// One hundredth further at every reading, as a fast real clock would be.
struct SteppingClock : game::GameClock {
  int32_t hundredths = 10 * 360000;
  game::TimeOfDay Now() override {
    const int32_t t = hundredths++;
    return {t / 360000 % 24, t / 6000 % 60, t / 100 % 60, t % 100};
  }
};

// The player: its own generator, so the market's draws stay the game's.
struct Player {
  uint32_t seed = 12345;
  uint32_t Next(uint32_t n) {
    seed = seed * 1664525u + 1013904223u;
    return static_cast<uint32_t>((static_cast<uint64_t>(seed) * n) >> 32);
  }

  void PlaceOrders(game::GameState& g) {
    double& cash = g.cash[g.month];
    for (game::Company& c : g.companies) {
      c.orderMode = static_cast<int16_t>(1 + Next(3));
      const double price = c.price * (0.5 + Next(100) / 100.0);
      if (c.orderMode == game::ORDER_BUY) {
        c.buyPrice = price;
        c.buyQty = static_cast<int32_t>(Next(static_cast<uint32_t>(cash / price / 6) + 1));
        cash -= c.buyQty * c.buyPrice;
      } else if (c.orderMode == game::ORDER_SELL) {
        c.sellPrice = price;
        c.sellQty = static_cast<int32_t>(Next(c.holdings[g.month] + 1));
      }
    }
  }
};

void Confirm(game::GameState& g) {
  for (game::Company& c : g.companies) {
    switch (c.orderMode) {
      case game::ORDER_NONE:
        c.price = c.holdPrice, c.confirmedQty = c.holdQty;
        break;
      case game::ORDER_BUY:
        c.price = c.buyPrice, c.confirmedQty = c.buyQty;
        break;
      case game::ORDER_SELL:
        c.price = c.sellPrice, c.confirmedQty = c.sellQty;
        break;
    }
  }
}

void BM_WholeGame(benchmark::State& state) {
  SteppingClock clock;
  Player player;
  game::QuietMonthCloseUi ui;
  for (auto _ : state) {
    game::GameState g;
    game::Market market(clock);
    game::NewGame(g, market);
    game::StartMarket(g, market);
    game::AdvanceCalendarMonth(g);
    game::AdvanceCalendarYear(g);
    for (int m = 0; m < game::GAME_LENGTH; ++m) {
      game::MarketStep(g, market);
      player.PlaceOrders(g);
      Confirm(g);
      game::MonthClose(g, market, ui);
      if (g.monthOfYear > game::MONTHS_PER_YEAR) game::AdvanceCalendarYear(g);
    }
    benchmark::DoNotOptimize(g.capitalWindow.data());
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_WholeGame);

}  // namespace
