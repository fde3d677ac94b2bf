#include "game/fill_orders.h"

#include <gtest/gtest.h>

#include "game/random.h"
#include "tests/game/support.h"

namespace {

using game::GameState;
using game::Market;
using game::RandomState;

const game::TimeOfDay CLOCK_TIME = {15, 1, 2, 3};

// Right after MarketMove of BBS in the close of month 2: last price 10.0,
// 50 shares held, 100.0 cash, 30 shares offered and wanted.
GameState AfterMove() {
  GameState g;
  g.month = 2;
  g.periodCount = 2;
  g.monthOfYear = 3;
  g.cash[2] = 100.0;
  game::Company& co = g.company(1);
  co.priceWindow.fill(10.0);
  co.holdings[1] = 50;
  co.supply = 30;
  co.demand = 30;
  co.price = 11.0;
  co.dividend = 0.5;
  return g;
}

struct Fill {
  int bought = 0;
  int sold = 0;
};

Fill FillBbs(GameState& g, int16_t tradable = 1) {
  gametest::FixedClock clock(CLOCK_TIME);
  Market market(clock);
  market.tradable = tradable;
  const int before = g.company(1).holdings[1];
  game::FillOrders(g, market, 1);
  const int change = g.company(1).holdings[2] - before;
  return {change > 0 ? change : 0, change < 0 ? -change : 0};
}

// How much of `volume` an order gets, drawn as the rules draw it.
enum Share { NONE, HALF, MOST, ALL };
int Expected(Share share, int volume) {
  RandomState r;
  game::Randomize(r, CLOCK_TIME);
  switch (share) {
    case NONE:
      return 0;
    case HALF:
      return volume / 2 - static_cast<int>(game::Random(r, volume / 2));
    case MOST:
      return volume - static_cast<int>(game::Random(r, volume / 3));
    case ALL:
      return volume;
  }
  return -1;
}

TEST(FillOrders, BuyFillsByBidOverLastPrice) {
  struct Case {
    double bid;
    int volume;  // the player's buy volume; 30 shares are offered
    Share share;
  } cases[] = {
      {4.99, 60, NONE}, {5.0, 60, HALF},  {9.99, 60, HALF}, {10.0, 60, MOST},
      {15.0, 60, MOST}, {15.01, 60, ALL}, {25.0, 60, ALL},  {10.0, 12, MOST},
  };
  for (const Case& c : cases) {
    GameState g = AfterMove();
    game::Company& co = g.company(1);
    co.buyQty = c.volume;
    co.playerBuyVolume = static_cast<int16_t>(c.volume);
    co.execBuyPrice = c.bid;
    co.playerSellVolume = 5;  // a buy never sells, whatever else is set
    co.sellQty = 5;
    const Fill fill = FillBbs(g);
    const int expected = Expected(c.share, std::min(c.volume, 30));
    EXPECT_EQ(fill.bought, expected) << c.bid;
    EXPECT_EQ(fill.sold, 0);
    EXPECT_EQ(co.unfilledQty, c.volume - expected);
    EXPECT_EQ(g.cash[2], 100.0 - expected * game::Real48(c.bid));
  }
}

// Holdings stop at 32767: a buy gets no more than the holding can take, and
// pays for no more.
TEST(FillOrders, BuyIsCutToWhatTheHoldingCanTake) {
  struct Case {
    int16_t held;
    int bought;  // of the 30 shares offered, all of which a high bid takes
  } cases[] = {{32737, 30}, {32760, 7}, {32766, 1}, {32767, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.held);
    GameState g = AfterMove();
    game::Company& co = g.company(1);
    co.holdings[1] = c.held;
    co.buyQty = co.playerBuyVolume = 60;
    co.execBuyPrice = 25.0;
    FillBbs(g);
    EXPECT_EQ(co.holdings[2], c.held + c.bought);
    EXPECT_EQ(co.unfilledQty, 60 - c.bought);
    EXPECT_EQ(g.cash[2], 100.0 - c.bought * 25.0);
  }
}

TEST(FillOrders, SaleFillsByLastPriceOverAsk) {
  struct Case {
    double ask;
    int volume;  // the player's sell volume; 30 shares are wanted
    Share share;
  } cases[] = {
      {20.01, 40, NONE}, {20.0, 40, HALF}, {10.01, 40, HALF}, {10.0, 40, MOST},
      {6.67, 40, MOST},  {6.66, 40, ALL},  {1.0, 40, ALL},    {10.0, 9, MOST},
  };
  for (const Case& c : cases) {
    GameState g = AfterMove();
    game::Company& co = g.company(1);
    co.sellQty = c.volume;
    co.playerSellVolume = static_cast<int16_t>(c.volume);
    co.execSellPrice = c.ask;
    const Fill fill = FillBbs(g);
    const int expected = Expected(c.share, std::min(c.volume, 30));
    EXPECT_EQ(fill.sold, expected) << c.ask;
    EXPECT_EQ(fill.bought, 0);
    EXPECT_EQ(co.unfilledQty, c.volume - expected);
    EXPECT_EQ(g.cash[2], 100.0);  // the proceeds are paid by the close
  }
}

TEST(FillOrders, NothingTradesWithoutAMarket) {
  {  // nobody wants the shares: all of them stay unsold
    GameState g = AfterMove();
    game::Company& co = g.company(1);
    co.demand = 0;
    co.sellQty = co.playerSellVolume = 20;
    co.execSellPrice = 5.0;
    EXPECT_EQ(FillBbs(g).sold, 0);
    EXPECT_EQ(co.unfilledQty, 20);
    EXPECT_EQ(co.holdings[2], 50);
  }
  {  // a bid of 0 is not tradable
    GameState g = AfterMove();
    game::Company& co = g.company(1);
    co.buyQty = co.playerBuyVolume = 20;
    co.execBuyPrice = 0.0;
    EXPECT_EQ(FillBbs(g, 0).bought, 0);
    EXPECT_EQ(co.unfilledQty, 20);
  }
  {  // no order: holdings carried over
    GameState g = AfterMove();
    EXPECT_EQ(FillBbs(g).bought, 0);
    EXPECT_EQ(g.company(1).holdings[2], 50);
    EXPECT_EQ(g.company(1).unfilledQty, 0);
  }
}

TEST(FillOrders, DecemberPaysAndRedrawsTheDividend) {
  GameState g = AfterMove();
  g.monthOfYear = 12;
  game::Company& co = g.company(1);
  co.price = 31.7;
  FillBbs(g);  // no order: the dividend draw is the first
  RandomState r;
  game::Randomize(r, CLOCK_TIME);
  EXPECT_EQ(g.cash[2], 100.0 + 50 * 0.5);
  EXPECT_EQ(co.dividend, game::Random(r, 31 + 1) / 3.0 + 1.0);

  GameState other = AfterMove();  // any other month: neither
  FillBbs(other);
  EXPECT_EQ(other.cash[2], 100.0);
  EXPECT_EQ(other.company(1).dividend, 0.5);
}

TEST(FillOrders, DividendIsPaidOnTheHoldingsAfterTheTrade) {
  GameState g = AfterMove();
  g.monthOfYear = 12;
  game::Company& co = g.company(1);
  co.buyQty = co.playerBuyVolume = 10;
  co.execBuyPrice = 30.0;  // all 10 bought at 30
  FillBbs(g);
  EXPECT_EQ(co.holdings[2], 60);
  EXPECT_EQ(g.cash[2], 100.0 - 10 * 30.0 + 60 * 0.5);
}

}  // namespace
