/*
 * Checks the state a new game starts from: fixed fields, the drawn start market and the trend
 * schedule. With a fixed clock the draws can be repeated by a second generator seeded from the
 * same time, so the tests pin both the formulas and the order of the draws. A last test plays
 * through many starts and checks only that the values stay within the ranges those formulas allow.
 */
#include "game/new_game.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "game/random.h"
#include "tests/game/support.h"

namespace {

using game::GameState;
using game::Market;
using game::RandomState;

const game::TimeOfDay START_TIME = {13, 37, 42, 17};

TEST(NewGame, StateAfterStartUp) {
  gametest::FixedClock clock(START_TIME);
  Market market(clock);
  GameState g;
  gametest::StartGame(g, market);

  EXPECT_EQ(g.month, 0);
  EXPECT_EQ(g.periodCount, 1);
  EXPECT_EQ(g.monthOfYear, 1);
  EXPECT_EQ(g.monthNameIndex, 2);  // January shown, February next
  EXPECT_EQ(g.yearShown, 1994);    // 1993 shown
  EXPECT_EQ(g.cash[0], 100.0);
  EXPECT_EQ(g.initialCash, 100.0);
  // Later months must start at 0; only month 0 has cash.
  EXPECT_TRUE(std::all_of(g.cash.begin() + 1, g.cash.end(), [](double c) { return c == 0; }));
  EXPECT_TRUE(g.newsUnread);
  EXPECT_FALSE(g.gameOver);
  EXPECT_EQ(g.usedEvents.count(), 1u);
  EXPECT_TRUE(g.usedEvents.test(game::EVENT_SENTINEL));
  EXPECT_EQ(g.priceStep, 0.01);
  EXPECT_EQ(g.quantityStep, 1);
  EXPECT_EQ(g.tradeCursor, 1);

  double capital = g.cash[0];
  for (int c = 1; c <= game::COMPANY_COUNT; ++c) {
    const game::Company& co = g.company(c);
    SCOPED_TRACE(co.name);
    EXPECT_EQ(co.name, game::COMPANY_NAMES[c - 1]);
    EXPECT_EQ(co.caption, co.name);
    EXPECT_EQ(co.holdings[0], game::START_HOLDINGS[c - 1]);
    EXPECT_EQ(co.orderMode, game::ORDER_NONE);
    // The order prices are the rounded price; the no-order slot keeps the draw.
    EXPECT_EQ(static_cast<double>(co.price), game::RoundToReal48(co.holdPrice));
    EXPECT_EQ(co.buyPrice, co.price);
    EXPECT_EQ(co.sellPrice, co.price);
    EXPECT_EQ(co.lastPrice, co.holdPrice);
    EXPECT_EQ(co.execBuyPrice, co.price);
    EXPECT_EQ(co.execSellPrice, 0.0);
    EXPECT_EQ(co.priceWindow[0], co.price);
    capital += co.holdings[0] * co.priceWindow[0];
  }
  EXPECT_EQ(g.capitalWindow[0], capital);
  EXPECT_EQ(g.initialCapital, capital);
}

// Demand before supply, dividend before price, company by company.
TEST(NewGame, StartMarketDrawOrder) {
  gametest::FixedClock clock(START_TIME);
  Market market(clock);
  GameState g;
  gametest::StartGame(g, market);

  RandomState r;
  // The replay starts with the first company's dividend, so the market draws must begin on a fresh
  // seed, not continue from the trend draws.
  game::Randomize(r, START_TIME);
  for (const game::Company& co : g.companies) {
    SCOPED_TRACE(co.name);
    const double dividend = game::Random(r, 20) / 10.0 + 0.1;
    const double price = game::Random(r, 1000) / 50.0 + 1.0;
    const int demand = static_cast<int>(game::Random(r, 40)) + 10;
    const int supply = static_cast<int>(game::Random(r, 40)) + 10;
    EXPECT_EQ(co.dividend, dividend);
    EXPECT_EQ(co.holdPrice, price);
    EXPECT_EQ(co.demand, demand);
    EXPECT_EQ(co.supply, supply);
  }
}

// Breakpoints 1..49, sorted, framed by 1 and 50; each segment's value
// overwrites the month it shares with the one before.
TEST(NewGame, TrendScheduleFollowsItsDraws) {
  for (int hundredths = 0; hundredths < 40; ++hundredths) {
    const game::TimeOfDay t = {9, 5, 3, hundredths};
    gametest::FixedClock clock(t);
    Market market(clock);
    GameState g;
    game::DrawTrendSchedule(g, market);

    RandomState r;
    game::Randomize(r, t);
    for (const game::Company& co : g.companies) {
      // Gives 2 to 9 breakpoints.
      const int n = static_cast<int>(game::Random(r, 8)) + 2;
      std::vector<int> b;
      while (static_cast<int>(b.size()) < n) {
        const int m = static_cast<int>(game::Random(r, 50));
        // A 0 or a repeated month is rejected, but its draw is spent. The replay has to reject the
        // same values to stay in step.
        if (m != 0 && std::find(b.begin(), b.end(), m) == b.end()) b.push_back(m);
      }
      std::sort(b.begin(), b.end());
      // Framing comes after the draws, so a drawn 1 may stand beside the frame's 1. That segment
      // covers month 1 alone and is overwritten by the next.
      b.insert(b.begin(), 1);
      b.push_back(50);
      std::array<double, 51> expected{};
      // The n + 2 bounds make n + 1 segments. With breakpoints 7 and 20 they are 1 to 7, 7 to 20
      // and 20 to 50, and month 7 keeps the second value.
      for (int k = 0; k <= n; ++k) {
        const double v = game::TREND_VALUES[game::Random(r, 6)];
        for (int m = b[k]; m <= b[k + 1]; ++m) expected[m] = v;
      }
      for (int m = 0; m <= 50; ++m) ASSERT_EQ(co.trend[m], expected[m]) << co.name << " " << m;
    }
  }
}

TEST(NewGame, StartingValuesLieInTheirRanges) {
  const std::set<double> trends(game::TREND_VALUES.begin(), game::TREND_VALUES.end());
  gametest::SteppingClock clock(0);
  for (int game_ = 0; game_ < 200; ++game_) {
    Market market(clock);
    GameState g;
    gametest::StartGame(g, market);
    // 1325 is the total of the starting holdings, added to 100 in cash. Prices run from 1.0 to 999
    // / 50 + 1 = 20.98.
    EXPECT_GE(g.initialCapital, 100 + 1325 * 1.0);
    EXPECT_LE(g.initialCapital, 100 + 1325 * 20.98 + 1e-9);
    for (const game::Company& co : g.companies) {
      EXPECT_EQ(co.trend[0], 0.0);
      int segments = 1;
      for (int m = 1; m <= 50; ++m) {
        ASSERT_EQ(trends.count(co.trend[m]), 1u) << m;
        // Neighbouring segments may draw the same value and then count as one. The number found
        // can thus fall short of the real one but never exceed the maximum of 9 + 1 = 10.
        if (m > 1 && co.trend[m] != co.trend[m - 1]) ++segments;
      }
      EXPECT_LE(segments, 10);
      EXPECT_GE(co.dividend, 0.1 - 1e-12);
      EXPECT_LE(co.dividend, 2.0 + 1e-12);
      EXPECT_GE(co.holdPrice, 1.0);
      EXPECT_LE(co.holdPrice, 20.98 + 1e-12);
      EXPECT_GE(co.demand, 10);
      // Random(40) yields at most 39, and the 10 added makes 49.
      EXPECT_LE(co.demand, 49);
      EXPECT_GE(co.supply, 10);
      EXPECT_LE(co.supply, 49);
    }
  }
}

}  // namespace
