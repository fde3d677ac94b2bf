// Whole games through the model's API, played as the main loop plays them,
// with the invariants checked after every close.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <set>

#include "game/market_step.h"
#include "game/month_close.h"
#include "tests/game/support.h"

namespace {

using game::Company;
using game::GameState;

struct Outcome {
  std::vector<int> events;  // in the order drawn
  bool demandSaturated = false;
};

bool WithinChangeLimit(double price, double last) {
  const double limit = last / 3;
  if (price >= game::Real48(last - limit) && price <= game::Real48(last + limit)) return true;
  return price <= 1.0 || price > 9898.0;  // the floor and the cap redraw
}

void CheckAfterClose(const GameState& g, const std::array<int16_t, 6>& demandBefore,
                     const std::array<double, 6>& lastPrice, double cashTolerance) {
  const int m = g.month;
  ASSERT_EQ(g.periodCount, m + 1);
  ASSERT_GE(g.cash[m], -cashTolerance) << "month " << m;
  for (int k = m + 1; k <= game::GAME_LENGTH; ++k) ASSERT_EQ(g.cash[k], 0.0) << k;
  double capital = g.cash[m];
  for (int c = 0; c < game::COMPANY_COUNT; ++c) {
    const Company& co = g.companies[c];
    SCOPED_TRACE(co.name + " month " + std::to_string(m));
    const double price = co.price;
    ASSERT_EQ(price, game::RoundToReal48(price));
    ASSERT_GE(price, 0.1);
    ASSERT_LE(price, 9998.0);
    ASSERT_TRUE(WithinChangeLimit(price, lastPrice[c])) << price << " from " << lastPrice[c];
    ASSERT_EQ(co.priceWindow[game::NewestPriceSlot(g)], price);
    ASSERT_GE(co.holdings[m], 0);
    for (int k = m + 1; k <= game::GAME_LENGTH; ++k) ASSERT_EQ(co.holdings[k], 0) << k;
    ASSERT_GE(co.supply, 0);
    ASSERT_GE(co.offered, 0);
    // The walk takes at most two thirds of the demand: a wrapped demand
    // collapsing to 0 would break this.
    ASSERT_GE(co.demand, demandBefore[c] - 2 * (demandBefore[c] / 3));
    capital += co.holdings[m] * co.priceWindow[game::NewestSlot(m)];
  }
  ASSERT_EQ(g.capitalWindow[game::NewestSlot(m)], capital);
}

// One game: set-up, then for every month a few input events (each runs the
// market step), orders placed at the desk, and the confirming key.
Outcome PlayGame(game::GameClock& clock, uint32_t playerSeed, bool placeOrders) {
  Outcome out;
  game::Market market(clock);
  GameState g;
  gametest::StartGame(g, market);
  gametest::DeskPlayer player(playerSeed);
  std::mt19937 inputs(playerSeed ^ 0x5bd1e995u);
  game::QuietMonthCloseUi ui;

  auto input = [&] {
    const int before = g.newsCount;
    game::MarketStep(g, market);
    if (g.newsCount != before) out.events.push_back(g.currentEvent);
  };
  for (int month = 0; month < game::GAME_LENGTH; ++month) {
    for (int extra = inputs() % 3; extra > 0; --extra) {
      input();
      if (inputs() % 2 == 0) g.newsUnread = false;  // the news command read it
    }
    if (placeOrders) player.PlaceOrders(g);
    double held = 1.0;
    for (const Company& co : g.companies) {
      if (co.orderMode == game::ORDER_BUY) held += co.buyQty * co.buyPrice;
    }
    input();  // the confirming key
    std::array<int16_t, 6> demand;
    std::array<double, 6> last;
    for (int c = 0; c < 6; ++c) {
      demand[c] = g.companies[c].demand;
      last[c] = g.companies[c].priceWindow[game::NewestPriceSlot(g)];
    }
    gametest::ConfirmOrders(g);
    game::MonthClose(g, market, ui);
    gametest::NewYearTick(g);
    CheckAfterClose(g, demand, last, held * 1e-9);
    if (testing::Test::HasFatalFailure()) return out;
    for (const Company& co : g.companies) out.demandSaturated |= co.demand == INT16_MAX;
  }
  EXPECT_EQ(g.newsCount, 12);
  EXPECT_EQ(g.usedEvents.count(), 13u);
  return out;
}

void CheckNews(const Outcome& out) {
  EXPECT_EQ(out.events.size(), 12u);
  EXPECT_EQ(std::set<int>(out.events.begin(), out.events.end()).size(), out.events.size());
}

TEST(WholeGames, FixedClock) {
  for (int i = 0; i < 300; ++i) {
    gametest::FixedClock clock({i % 24, i * 7 % 60, i * 13 % 60, i % 100});
    const Outcome out = PlayGame(clock, 1000 + i, true);
    ASSERT_FALSE(HasFatalFailure()) << "game " << i;
    CheckNews(out);
  }
}

TEST(WholeGames, AdvancingClock) {
  gametest::SteppingClock clock(0);
  for (int i = 0; i < 300; ++i) {
    const Outcome out = PlayGame(clock, 5000 + i, true);
    ASSERT_FALSE(HasFatalFailure()) << "game " << i;
    CheckNews(out);
  }
}

// Left alone, demand grows past 16 bits in a fair share of games; it must
// stay at the top rather than wrap.
TEST(WholeGames, BoomingDemandSaturates) {
  gametest::SteppingClock clock(3 * 360000);
  int saturated = 0;
  for (int i = 0; i < 100; ++i) {
    const Outcome out = PlayGame(clock, 9000 + i, false);
    ASSERT_FALSE(HasFatalFailure()) << "game " << i;
    saturated += out.demandSaturated;
  }
  EXPECT_GT(saturated, 0);
}

// The same clock and the same orders give the same game, bit for bit.
TEST(WholeGames, Reproducible) {
  auto play = [](std::unique_ptr<game::GameClock> clock) {
    game::Market market(*clock);
    GameState g;
    gametest::StartGame(g, market);
    gametest::DeskPlayer player(77);
    game::QuietMonthCloseUi ui;
    std::vector<game::GameState> dumps;
    for (int m = 0; m < game::GAME_LENGTH; ++m) {
      game::MarketStep(g, market);
      player.PlaceOrders(g);
      gametest::ConfirmOrders(g);
      game::MonthClose(g, market, ui);
      gametest::NewYearTick(g);
      dumps.push_back(g);
    }
    return dumps;
  };
  const game::TimeOfDay t{12, 34, 56, 78};
  EXPECT_EQ(play(std::make_unique<gametest::FixedClock>(t)),
            play(std::make_unique<gametest::FixedClock>(t)));
  EXPECT_EQ(play(std::make_unique<gametest::SteppingClock>(4567)),
            play(std::make_unique<gametest::SteppingClock>(4567)));
  EXPECT_NE(play(std::make_unique<gametest::SteppingClock>(4567)),
            play(std::make_unique<gametest::SteppingClock>(4568)));
}

}  // namespace
