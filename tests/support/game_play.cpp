/*
 * Plays the model month by month without a screen. StartGame prepares the state once; PlayMonth
 * then steps the market, lets the player fill the order slots, copies the chosen slots into the
 * confirmed order and closes the month. Everything passes through the GameState, so the order of
 * these calls matters.
 */
#include "tests/support/game_play.h"

#include <algorithm>

#include "game/calendar_state.h"
#include "game/market_step.h"
#include "game/new_game.h"

namespace gameplay {

// Returns the time before stepping, so the default start of 3600000 first reads 10:00:00.00. The
// count wraps to 0 after 24 hours.
game::TimeOfDay SteppingClock::Now() {
  const int32_t t = hundredths;
  hundredths = (hundredths + 1) % (24 * 360000);
  return {static_cast<uint16_t>(t / 360000), static_cast<uint16_t>(t / 6000 % 60),
          static_cast<uint16_t>(t / 100 % 60), static_cast<uint16_t>(t % 100)};
}

void StartGame(game::GameState& g, game::Market& market) {
  game::NewGame(g, market);
  game::StartMarket(g, market);
  game::AdvanceCalendarMonth(g);
  game::AdvanceCalendarYear(g);
}

void ConfirmOrders(game::GameState& g) {
  for (game::Company& c : g.companies) {
    switch (c.orderMode) {
      case game::ORDER_NONE:
        c.price = c.holdPrice;
        c.confirmedQty = c.holdQty;
        break;
      case game::ORDER_BUY:
        c.price = c.buyPrice;
        c.confirmedQty = c.buyQty;
        break;
      case game::ORDER_SELL:
        c.price = c.sellPrice;
        c.confirmedQty = c.sellQty;
        break;
    }
  }
}

void NewYearTick(game::GameState& g) {
  // The close leaves the month one past the last; in other months this does nothing.
  if (g.monthOfYear == game::MONTHS_PER_YEAR + 1) game::AdvanceCalendarYear(g);
}

uint32_t ModestPlayer::Next(uint32_t n) {
  // Unsigned overflow wraps and is part of the generator. The high half of the product then scales
  // the seed to 0..n-1: with n = 3, a seed of 2^31 gives 1.
  seed = seed * 1664525u + 1013904223u;
  return static_cast<uint32_t>((static_cast<uint64_t>(seed) * n) >> 32);
}

void ModestPlayer::PlaceOrders(game::GameState& g) {
  // A reference, so each buy lowers what the next companies can spend.
  double& cash = g.cash[g.month];
  for (game::Company& c : g.companies) {
    c.orderMode = static_cast<int16_t>(game::ORDER_NONE + Next(3));
    const double price = c.price * (0.8 + Next(40) / 100.0);
    if (c.orderMode == game::ORDER_BUY) {
      c.buyPrice = price;
      // At most a sixth of the remaining cash goes into one order: cash 600 at price 10 allows 0
      // to 10 shares.
      const double affordable = std::max(0.0, cash / price / 6);
      c.buyQty = static_cast<int32_t>(Next(static_cast<uint32_t>(affordable) + 1));
      cash -= c.buyQty * c.buyPrice;
    } else if (c.orderMode == game::ORDER_SELL) {
      c.sellPrice = price;
      c.sellQty = static_cast<int32_t>(Next(static_cast<uint32_t>(c.holdings[g.month] / 2 + 1)));
    }
  }
}

void PlayMonth(game::GameState& g, game::Market& market, game::MonthCloseUi& ui,
               ModestPlayer& player) {
  game::MarketStep(g, market);
  player.PlaceOrders(g);
  ConfirmOrders(g);
  game::MonthClose(g, market, ui);
  NewYearTick(g);
}

}  // namespace gameplay
