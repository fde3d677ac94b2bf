/*
 * Pins the price and volume step of the monthly close, NewMarketPrice on its own and then
 * MarketMove as a whole. Tests start from a market in which nothing moves by chance and change one
 * input at a time, so the expected number can be worked out by hand. Where draws matter, a second
 * generator seeded from the same clock time replays them in order, or the test runs over many
 * clock times and checks only bounds. Expected prices round to Real48 after each step, as exact
 * comparison needs the same intermediate rounding.
 */
#include "game/market_move.h"

#include <gtest/gtest.h>

#include <cmath>

#include "game/random.h"
#include "tests/game/support.h"

namespace {

using game::GameState;
using game::Market;
using game::Real48;

// Fixes the seed. WalkThenShockDrawOrder seeds its own generator from this same time, so Move must
// keep using it.
const game::TimeOfDay CLOCK_TIME = {11, 22, 33, 44};

// Inside the close of period `period` (month already advanced): BBS at 10.0
// with a trend of 0.5, so supply and demand stand still, and a news shock
// already in place, so no shock is drawn.
GameState StillMarket(int period = 2) {
  // The default period 2 also keeps the stagnation nudge out, which would otherwise apply to this
  // flat price window from period 4 on.
  GameState g;
  g.month = static_cast<int16_t>(period);
  g.periodCount = static_cast<int16_t>(period);
  game::Company& co = g.company(1);
  co.trend.fill(0.5);
  co.priceWindow.fill(10.0);
  co.price = 10.0;
  co.demand = 20;
  co.supply = 20;
  co.priceShock[period] = 0.25;
  return g;
}

void Move(GameState& g, int c = 1) {
  gametest::FixedClock clock(CLOCK_TIME);
  Market market(clock);
  game::MarketMove(g, market, c);
}

// The demand change counts for the price and the supply change against it, both per share issued.
// With 5 and -3 over 1000 shares the factor is 1 + (5 + 3) / 1000, so 10.0 becomes 10.08.
TEST(NewMarketPrice, ImbalanceAndOrderWeights) {
  // No order: both reference prices are the last price.
  EXPECT_NEAR(game::NewMarketPrice(10.0, 5, -3, 10.0, 10.0, 1000), 10.08, 1e-12);
  // A bid of 12.0 weighs the demand change with 24 / 10.
  EXPECT_NEAR(game::NewMarketPrice(10.0, 5, -3, 24.0, 10.0, 1000), 10.15, 1e-12);
  // An ask of 5.0 divides the supply change's weight by 10.
  EXPECT_NEAR(game::NewMarketPrice(10.0, 0, 4, 10.0, 10.0, 1000), 9.96, 1e-12);
  // With no shares issued the result is 0.0 instead of a division by zero.
  EXPECT_EQ(game::NewMarketPrice(10.0, 5, -3, 10.0, 10.0, 0), 0.0);
}

// Buying 5 at 12 gives 10 * (1 + 12 / 1000) = 10.12, and the shock makes it 10.37. The cap applies
// before the shock, which is why 998 ends as 998.25. The limit of a third applies after it, so a
// shock of 100 on 10.0 stops at 13.33.
TEST(MarketMove, PriceFromTheOrderShockAndLimits) {
  struct Case {
    const char* what;
    int16_t mode;
    int32_t qty;
    double orderPrice;
    double shock;
    double last;
    double expected;
  } cases[] = {
      {"no order", game::ORDER_NONE, 0, 10.0, 0.25, 10.0, Real48(Real48(10.0) + 0.25)},
      {"buy 5 at 12", game::ORDER_BUY, 5, 12.0, 0.25, 10.0,
       Real48(Real48(10 * (1 + (5 * 24.0 / 10) / 1000)) + 0.25)},
      {"sell 4 at 5", game::ORDER_SELL, 4, 5.0, 0.25, 10.0,
       Real48(Real48(10 * (1 + (0 - 4 * 10.0 / 10) / 1000)) + 0.25)},
      {"bid 0 does not trade", game::ORDER_BUY, 5, 0.0, 0.25, 10.0, Real48(10.0 + 0.25)},
      {"formula capped at 998", game::ORDER_BUY, 1000, 1000.0, 0.25, 990.0, 998.25},
      {"rise limited to a third", game::ORDER_NONE, 0, 10.0, 100.0, 10.0, Real48(10.0 + 10.0 / 3)},
      {"fall limited to a third", game::ORDER_NONE, 0, 10.0, -100.0, 10.0, Real48(10.0 - 10.0 / 3)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    GameState g = StillMarket();
    game::Company& co = g.company(1);
    co.priceWindow.fill(c.last);
    // Slot 2 is the period StillMarket sets by default. The value must not be 0, or a shock would
    // be drawn in its place.
    co.priceShock[2] = c.shock;
    co.orderMode = c.mode;
    // The price field goes in as the player's order price and comes out as the new market price.
    // The exec prices checked below keep the value that went in.
    co.price = c.orderPrice;
    co.buyQty = c.mode == game::ORDER_BUY ? c.qty : 0;
    co.sellQty = c.mode == game::ORDER_SELL ? c.qty : 0;
    Move(g);
    EXPECT_EQ(static_cast<double>(co.price), c.expected);
    EXPECT_EQ(co.execBuyPrice, Real48(c.orderPrice));
    EXPECT_EQ(co.execSellPrice, Real48(c.orderPrice));
  }
}

TEST(MarketMove, StillMarketKeepsThePlayersVolumes) {
  struct Case {
    int16_t mode;
    int32_t qty;
    double orderPrice;
    int demand, supply, offered, buyVolume, sellVolume;
  } cases[] = {
      {game::ORDER_NONE, 0, 10.0, 20, 20, 20, 0, 0},
      {game::ORDER_BUY, 5, 12.0, 25, 20, 20, 5, 0},
      {game::ORDER_SELL, 4, 5.0, 20, 24, 24, 0, 4},
      {game::ORDER_BUY, 5, 0.0, 20, 20, 20, 5, 0},  // not tradable: volume kept out
  };
  // An order adds its volume to its own side: buying 5 lifts demand from 20 to 25 and leaves
  // supply alone. At a bid of 0 demand stays 20, though playerBuyVolume still records the 5.
  for (const Case& c : cases) {
    GameState g = StillMarket();
    game::Company& co = g.company(1);
    co.orderMode = c.mode;
    co.price = c.orderPrice;
    (c.mode == game::ORDER_BUY ? co.buyQty : co.sellQty) = c.qty;
    Move(g);
    EXPECT_EQ(co.demand, c.demand) << c.mode;
    EXPECT_EQ(co.supply, c.supply) << c.mode;
    EXPECT_EQ(co.offered, c.offered) << c.mode;
    EXPECT_EQ(co.playerBuyVolume, c.buyVolume) << c.mode;
    EXPECT_EQ(co.playerSellVolume, c.sellVolume) << c.mode;
  }
}

// A third of 0.12 is 0.04, so the limited price is 0.08, under the floor of 0.1. A drawn price
// replaces it, and the clock's hundredths vary the seed to sample 20 draws.
TEST(MarketMove, FloorAfterTheLimitDrawsAPriceUpToOne) {
  for (int h = 0; h < 20; ++h) {
    GameState g = StillMarket();
    game::Company& co = g.company(1);
    co.priceWindow.fill(0.12);
    co.price = 0.12;
    co.priceShock[2] = -1.0;  // 0.12 - 1, limited to 0.08
    gametest::FixedClock clock({8, 0, 0, h});
    Market market(clock);
    game::MarketMove(g, market, 1);
    // Comes out as a whole number when the price is one of 0.1, 0.2 and so on up to 1.0. The
    // tolerance below absorbs Real48 rounding.
    const double tenths = (co.price - 0.1) * 10;
    EXPECT_GE(co.price, 0.1);
    EXPECT_LE(co.price, 1.0);
    EXPECT_NEAR(tenths, std::round(tenths), 1e-9);
  }
}

// The nudge needs period 4 or later and two equal newest prices. Then 10.0 gains 0.5 * 10.0 / 10
// and becomes 10.5, and the shock makes it 10.75.
TEST(MarketMove, StagnationNudgeFromPeriod4) {
  struct Case {
    int period;
    double prev;
    double expected;
  } cases[] = {
      {3, 10.0, Real48(10.0 + 0.25)},                            // too early
      {4, 10.0, Real48(Real48(10.0 + 0.5 * 10.0 / 10) + 0.25)},  // flat: pushed along the trend
      {4, 5.0, Real48(10.0 + 0.25)},                             // moved last period
      {12, 10.0, Real48(Real48(10.0 + 0.5 * 10.0 / 10) + 0.25)},
  };
  for (const Case& c : cases) {
    GameState g = StillMarket(c.period);
    game::Company& co = g.company(1);
    // Changes the price before the newest one. The slot comes from NewestPriceSlot, as the period
    // number need not be the index.
    co.priceWindow[game::NewestPriceSlot(g) - 1] = c.prev;
    Move(g);
    EXPECT_EQ(static_cast<double>(co.price), c.expected) << c.period << " " << c.prev;
  }
}

// The walk draws demand, direction, supply; then the shock is drawn from the
// price so far and scaled by the period's trend.
TEST(MarketMove, WalkThenShockDrawOrder) {
  GameState g = StillMarket();
  game::Company& co = g.company(1);
  // A shock of 0 counts as not yet set, which makes MarketMove draw one.
  co.priceShock[2] = 0.0;
  co.trend.fill(1.0);
  co.demand = 30;
  co.supply = 45;
  Move(g);

  game::RandomState r;
  game::Randomize(r, CLOCK_TIME);
  const int demand = 30 + static_cast<int>(game::Random(r, 30 / 3 + 1));
  // The direction is thrown away here but has to be drawn, or the supply and shock draws after it
  // would each come one step early.
  game::Random(r, 2);
  const int supply = 45 - static_cast<int>(game::Random(r, 45 / 3 + 1));
  EXPECT_EQ(co.demand, demand);
  EXPECT_EQ(co.supply, supply);
  const Real48 moved = game::NewMarketPrice(10.0, demand - 30, supply - 45, 10.0, 10.0, 1000);
  // The bound comes from the price already moved by the order flow, not the last price. At 10.2 it
  // is Trunc(11.2) = 11, giving a shock from 0 to 2.0.
  Real48 shock = game::Random(r, game::Trunc(moved + 1)) / 5.0;
  shock = shock * 1.0;
  EXPECT_EQ(co.priceShock[2], shock);
  EXPECT_EQ(co.price, Real48(moved + shock));
}

TEST(MarketMove, SupplyNeverExceedsTheSharesOthersHold) {
  bool reachedCap = false;
  for (int h = 0; h < 30; ++h) {
    GameState g = StillMarket();
    game::Company& co = g.company(1);
    co.sharesIssued = 30;
    co.supply = 100;
    gametest::FixedClock clock({7, 0, 0, h});
    Market market(clock);
    game::MarketMove(g, market, 1);
    EXPECT_LE(co.supply, 30);
    EXPECT_GE(co.supply, 0);
    // Without this the upper bound could hold merely because supply happened to stay low. One run
    // that lands exactly on 30 shows the cap at work.
    reachedCap = reachedCap || co.supply == 30;
  }
  EXPECT_TRUE(reachedCap);
}

// 16-bit volumes stick at their bound rather than wrap to a negative number.
TEST(MarketMove, VolumesSaturate) {
  for (int h = 0; h < 10; ++h) {
    GameState g = StillMarket();
    game::Company& co = g.company(1);
    co.trend.fill(1.5);
    co.demand = 32767;
    co.sharesIssued = 32767;
    co.supply = 32767;  // falls with the rising trend
    gametest::FixedClock clock({7, 30, 0, h});
    Market market(clock);
    game::MarketMove(g, market, 1);
    EXPECT_EQ(co.demand, 32767);
    EXPECT_GT(co.supply, 0);
  }
  {
    GameState g = StillMarket();
    game::Company& co = g.company(1);
    co.trend.fill(-1.5);  // supply rises
    co.sharesIssued = 32767;
    co.supply = 32767;
    Move(g);
    EXPECT_EQ(co.supply, 32767);
  }
  {
    GameState g = StillMarket();
    game::Company& co = g.company(1);
    co.demand = 32700;
    co.orderMode = game::ORDER_BUY;
    // 40000 does not fit in 16 bits and would wrap to -25536. Both the order volume and the sum
    // 32700 + 40000 have to stop at 32767.
    co.buyQty = 40000;
    co.price = 10.0;
    Move(g);
    EXPECT_EQ(co.playerBuyVolume, 32767);
    EXPECT_EQ(co.demand, 32767);
  }
}

}  // namespace
