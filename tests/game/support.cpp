#include "tests/game/support.h"

#include <algorithm>
#include <cmath>

#include "game/calendar_state.h"

namespace game {

void PrintTo(const GameState& g, std::ostream* os) {
  *os << "month " << g.month << ", period " << g.periodCount << ", cash " << g.cash[g.month]
      << ", prices";
  for (const Company& c : g.companies) *os << " " << static_cast<double>(c.price);
}

}  // namespace game

namespace gametest {

void RecordingUi::AdvanceMonth(game::GameState& g) {
  calls.push_back("AdvanceMonth");
  game::AdvanceCalendarMonth(g);
  monthOfYearSeen.push_back(g.monthOfYear);
}

void RecordingUi::ShowOffers(game::GameState& g) {
  calls.push_back("ShowOffers");
  offersShown.assign(g.companies.begin(), g.companies.end());
}

game::RandomState SeedBefore(uint32_t nextSeed) {
  constexpr uint32_t MULTIPLIER = 134775813u;
  uint32_t inverse = MULTIPLIER;  // Newton's iteration for the inverse mod 2^32
  for (int i = 0; i < 5; ++i) inverse *= 2u - MULTIPLIER * inverse;
  return {(nextSeed - 1u) * inverse};
}

namespace {

// A price as the desk makes one: whole cents, 0..9999.
double DeskPrice(std::mt19937& rng, double around) {
  std::uniform_real_distribution<double> factor(0.0, 2.5);
  const double cents = std::min(std::round(around * factor(rng) * 100), 999900.0);
  return cents / 100;
}

}  // namespace

void DeskPlayer::PlaceOrders(game::GameState& g) {
  double& cash = g.cash[g.month];
  auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
  for (game::Company& c : g.companies) {
    const int16_t held = c.holdings[g.month];
    // Slots keep what was typed into them even when another mode is chosen.
    if (pick(0, 3) == 0) {
      c.holdQty = pick(0, 999999);
      c.holdPrice = DeskPrice(rng, c.price);
    }
    if (pick(0, 1) == 0) {
      c.sellQty = pick(0, held);
      c.sellPrice = pick(0, 20) == 0 ? 0.0 : DeskPrice(rng, c.price);
    }
    c.buyPrice = pick(0, 20) == 0 ? 0.0 : DeskPrice(rng, c.price);
    const int affordable =
        c.buyPrice > 0 ? static_cast<int>(std::min(cash / c.buyPrice, 40000.0)) : pick(0, 50000);
    c.buyQty = pick(0, 2) == 0 ? affordable : pick(0, affordable);
    c.orderMode = static_cast<int16_t>(pick(game::ORDER_NONE, game::ORDER_SELL));
    if (c.orderMode == game::ORDER_BUY) {
      // Entering the buy mode holds the money back, share by share down to
      // what the cash allows.
      cash -= c.buyQty * c.buyPrice;
      while (cash < 0) {
        c.buyQty -= 1;
        cash += c.buyPrice;
      }
    }
  }
}

}  // namespace gametest
