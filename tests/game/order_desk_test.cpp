// The order desk's rules on a game record: quantities, prices and modes with
// the cash held back for buy orders, the steps, the cells and the confirmation.
#include "game/order_desk.h"

#include <gtest/gtest.h>

#include <vector>

#include "game/game_state.h"

namespace game {
namespace {

constexpr int BBS = 1;

// A game at month 0 with BBS's row in the given mode and slot.
game::GameState Desk(int16_t mode, int32_t qty, double price, double cash) {
  game::GameState g;
  g.quantityStep = 1;
  g.priceStep = 0.01;
  g.monthOfYear = 1;
  // This is the cash left after the order's money was held back; nothing is deducted here. A buy
  // of 4 at 30.0 with cash 10.0 therefore stands for 130.0 in all.
  g.cash[0] = cash;
  game::Company& c = g.company(BBS);
  // Sets two bounds used in the cases: a sale stops at 25, and a buy at 32767 - 25 = 32742.
  c.holdings[0] = 25;
  c.orderMode = mode;
  switch (mode) {
    case game::ORDER_BUY:
      c.buyQty = qty;
      c.buyPrice = price;
      break;
    case game::ORDER_SELL:
      c.sellQty = qty;
      c.sellPrice = price;
      break;
    default:
      c.holdQty = qty;
      c.holdPrice = price;
  }
  return g;
}

// One press on a quantity: the row and cash before it, the step and direction, then the quantity
// and cash expected after it.
struct QuantityCase {
  const char* what;
  int16_t mode;
  int32_t qty;
  double price;
  double cash;
  int16_t step;
  bool increase;
  int32_t wantQty;
  double wantCash;
};

TEST(OrderDesk, QuantityEditsKeepTheirBoundsAndTheCash) {
  // A step that does not fit is cut, not refused. With 100.0 cash at 30.0 a step of 10 buys 3 and
  // leaves 10.0, and a step of 10 down from 4 gives back 4 x 30 = 120. Only buy orders move cash.
  const QuantityCase cases[] = {
      {"buy what the cash allows", game::ORDER_BUY, 0, 30.0, 100.0, 10, true, 3, 10.0},
      {"buy a whole step", game::ORDER_BUY, 2, 30.0, 100.0, 1, true, 3, 70.0},
      {"buy nothing with no cash", game::ORDER_BUY, 3, 30.0, 10.0, 1, true, 3, 10.0},
      {"give back a short buy", game::ORDER_BUY, 4, 30.0, 10.0, 10, false, 0, 130.0},
      {"give back one step", game::ORDER_BUY, 4, 30.0, 10.0, 1, false, 3, 40.0},
      {"sell up to the holdings", game::ORDER_SELL, 20, 5.0, 1.0, 10, true, 25, 1.0},
      {"sell from nothing, big step", game::ORDER_SELL, 0, 5.0, 1.0, 1000, true, 25, 1.0},
      {"sell down to 0", game::ORDER_SELL, 5, 5.0, 1.0, 10, false, 0, 1.0},
      {"no order tops out", game::ORDER_NONE, 999995, 5.0, 1.0, 10, true, 999999, 1.0},
      {"no order at the top", game::ORDER_NONE, 999999, 5.0, 1.0, 1, true, 999999, 1.0},
      {"no order down to 0", game::ORDER_NONE, 5, 5.0, 1.0, 10, false, 0, 1.0},
      // 25 shares held: 32742 more fill the holding, and a share more would
      // be paid for and never delivered.
      {"buy up to what the holding takes", game::ORDER_BUY, 32740, 0.5, 100.0, 10, true, 32742,
       99.0},
      {"buy at what the holding takes", game::ORDER_BUY, 32742, 0.5, 100.0, 1, true, 32742, 100.0},
      {"free shares stop there too", game::ORDER_BUY, 32000, 0.0, 1.0, 1000, true, 32742, 1.0},
      {"free shares with a hair short", game::ORDER_BUY, 7, 0.0, -1e-12, 10, true, 17, -1e-12},
  };
  for (const QuantityCase& t : cases) {
    game::GameState g = Desk(t.mode, t.qty, t.price, t.cash);
    g.quantityStep = t.step;
    ChangeQuantity(g, BBS, t.increase);
    // Each mode has its own quantity and price, so the result is read from the slot of the mode
    // under test.
    const OrderSlot s = SelectedSlot(g.company(BBS), t.mode);
    EXPECT_EQ(s.quantity, t.wantQty) << t.what;
    EXPECT_NEAR(g.cash[0], t.wantCash, 1e-9) << t.what;
    // An edit must not overdraw the cash. The one case that starts a hair below 0 may stay there,
    // since free shares cost nothing and are still granted.
    EXPECT_GE(g.cash[0], t.cash < 0 ? t.cash : 0.0) << t.what;
  }
}

// One press on a price. The last field counts the pauses asked for, which tells a rise made in one
// go from one searched for in cents.
struct PriceCase {
  const char* what;
  int16_t mode;
  int32_t qty;
  double price;
  double cash;
  double step;
  bool increase;
  double wantPrice;
  double wantCash;
  int wantPauses;
};

TEST(OrderDesk, PriceEditsKeepTheirBoundsAndTheCash) {
  // A buy order moves cash by quantity times the price change: 2 shares down from 10.0 to 9.0
  // return 2.0. Raising a bid pauses once, and a second time when the cash cannot cover the full
  // step. With 3 shares and 1.0 left, the rise ends at 0.33, costing 0.99. Other modes neither
  // pause nor touch cash.
  const PriceCase cases[] = {
      {"no order up", game::ORDER_NONE, 0, 10.0, 5.0, 1.0, true, 11.0, 5.0, 0},
      {"sell up to the limit", game::ORDER_SELL, 3, 9995.0, 5.0, 10.0, true, 9999.0, 5.0, 0},
      {"sell down to 0", game::ORDER_SELL, 3, 0.5, 5.0, 1.0, false, 0.0, 5.0, 0},
      {"buy down gives back", game::ORDER_BUY, 2, 10.0, 5.0, 1.0, false, 9.0, 7.0, 0},
      {"buy down to 0", game::ORDER_BUY, 2, 0.5, 5.0, 1.0, false, 0.0, 6.0, 0},
      {"buy up, cash enough", game::ORDER_BUY, 2, 10.0, 50.0, 1.0, true, 11.0, 48.0, 1},
      {"buy up, nothing held", game::ORDER_BUY, 0, 10.0, 0.0, 10.0, true, 20.0, 0.0, 1},
      // 3 x (10 + d) <= 31 leaves d a third of a unit, found a cent at a time.
      {"buy up by what is left", game::ORDER_BUY, 3, 10.0, 1.0, 10.0, true, 10.33, 0.01, 2},
      {"buy up, not a cent left", game::ORDER_BUY, 5, 10.0, 0.01, 0.01, true, 10.0, 0.01, 2},
      {"buy up stops at the limit", game::ORDER_BUY, 1, 9990.0, 100.0, 100.0, true, 9999.0, 91.0,
       1},
      {"buy at the limit stays", game::ORDER_BUY, 1, 9999.0, 100.0, 1.0, true, 9999.0, 100.0, 1},
  };
  for (const PriceCase& t : cases) {
    game::GameState g = Desk(t.mode, t.qty, t.price, t.cash);
    g.priceStep = t.step;
    std::vector<unsigned> pauses;
    // The pause is passed in as a callback, so the test records the requested times instead of
    // waiting.
    ChangePrice(g, BBS, t.increase, [&](unsigned ms) { pauses.push_back(ms); });
    const OrderSlot s = SelectedSlot(g.company(BBS), t.mode);
    // The tolerance is below one cent, so a search that stops a cent early or late still fails.
    EXPECT_NEAR(s.price, t.wantPrice, 0.006) << t.what;
    EXPECT_NEAR(g.cash[0], t.wantCash, 0.02) << t.what;
    EXPECT_GE(g.cash[0], -1e-9) << t.what;
    EXPECT_EQ(static_cast<int>(pauses.size()), t.wantPauses) << t.what;
    for (unsigned ms : pauses) EXPECT_EQ(ms, PRICE_RISE_PAUSE_MS) << t.what;
  }
}

TEST(OrderDesk, ModeChangesGiveBackAndHoldBackTheBuyCash) {
  game::GameState g = Desk(game::ORDER_BUY, 3, 30.0, 10.0);
  ChangeMode(g, BBS, true);  // buy -> sell
  EXPECT_EQ(g.company(BBS).orderMode, game::ORDER_SELL);
  // Leaving buy mode returns 3 x 30 = 90 to the cash. The quantity and price stay in the buy slot,
  // which is why the order can be held back again later.
  EXPECT_DOUBLE_EQ(g.cash[0], 100.0);
  ChangeMode(g, BBS, true);  // sell -> none
  EXPECT_EQ(g.company(BBS).orderMode, game::ORDER_NONE);
  EXPECT_DOUBLE_EQ(g.cash[0], 100.0);
  ChangeMode(g, BBS, true);  // none -> buy: held back again
  EXPECT_EQ(g.company(BBS).orderMode, game::ORDER_BUY);
  EXPECT_DOUBLE_EQ(g.cash[0], 10.0);
  EXPECT_EQ(g.company(BBS).buyQty, 3);

  // Less cash by now: the order shrinks share by share until it fits.
  ChangeMode(g, BBS, false);  // buy -> none
  // Three shares cost 90 and two cost 60, both above 50. One share fits and leaves 20.
  g.cash[0] = 50.0;
  ChangeMode(g, BBS, false);  // none -> sell
  ChangeMode(g, BBS, false);  // sell -> buy
  EXPECT_EQ(g.company(BBS).orderMode, game::ORDER_BUY);
  EXPECT_EQ(g.company(BBS).buyQty, 1);
  EXPECT_DOUBLE_EQ(g.cash[0], 20.0);
}

TEST(OrderDesk, EnteringBuyModeAtPriceZeroEndsEvenWithACashAHairShort) {
  game::GameState g = Desk(game::ORDER_NONE, 0, 0.0, -1e-13);
  g.company(BBS).buyQty = 5;
  g.company(BBS).buyPrice = 0.0;
  // At price 0 dropping shares does not lower the cost, which stays just above the cash. The
  // shrinking must therefore stop at 0 shares, or it would go on without end.
  ChangeMode(g, BBS, true);
  EXPECT_EQ(g.company(BBS).orderMode, game::ORDER_BUY);
  EXPECT_EQ(g.company(BBS).buyQty, 0);
}

TEST(OrderDesk, StepsGoThroughTheirRangesAndStay) {
  game::GameState g = Desk(game::ORDER_NONE, 0, 1.0, 1.0);
  // The three cells of company 1. Cells run down a column of six companies before moving to the
  // next: quantity 1 to 6, price 7 to 12, mode 13 to 18.
  const int quantityCell = 1, priceCell = 7, modeCell = 13;
  std::vector<int> quantities;
  for (int i = 0; i < 5; ++i) {
    CoarserStep(g, quantityCell);
    quantities.push_back(g.quantityStep);
  }
  EXPECT_EQ(quantities, (std::vector<int>{10, 100, 1000, 1000, 1000}));
  std::vector<double> prices;
  for (int i = 0; i < 6; ++i) {
    CoarserStep(g, priceCell);
    prices.push_back(g.priceStep);
  }
  for (size_t i = 0; i < prices.size(); ++i) {
    EXPECT_NEAR(prices[i], (std::vector<double>{0.1, 1, 10, 100, 100, 100})[i], 1e-12) << i;
  }
  // A mode has no step size, so neither call may change the two steps.
  CoarserStep(g, modeCell);
  FinerStep(g, modeCell);
  EXPECT_EQ(g.quantityStep, 1000);
  EXPECT_DOUBLE_EQ(g.priceStep, 100.0);
  // More presses than needed: the quantity step is back at 1 after three and the price step at
  // 0.01 after four, and the rest must leave them there.
  for (int i = 0; i < 5; ++i) {
    FinerStep(g, quantityCell);
    FinerStep(g, priceCell);
  }
  EXPECT_EQ(g.quantityStep, 1);
  EXPECT_NEAR(g.priceStep, 0.01, 1e-12);
}

TEST(OrderDesk, CellsWrapRound) {
  EXPECT_EQ(NextCell(18), 1);
  EXPECT_EQ(NextCell(1), 2);
  EXPECT_EQ(PreviousCell(1), 18);
  EXPECT_EQ(PreviousCell(13), 12);
  // Counting from 0, cell 13 is 12: 12 / 6 = 2 is the mode column and 12 % 6 = 0 the first
  // company. Cell 12 is 11, which gives column 1 and the sixth company.
  EXPECT_EQ(CellCompany(13), 1);
  EXPECT_EQ(CellColumn(13), TRADE_COLUMN_MODE);
  EXPECT_EQ(CellCompany(12), 6);
  EXPECT_EQ(CellColumn(12), TRADE_COLUMN_PRICE);
}

TEST(OrderDesk, FromTheSecondYearAMonthTakesTwoPresses) {
  game::GameState g = Desk(game::ORDER_SELL, 7, 12.5, 1.0);
  g.monthOfYear = 1;
  EXPECT_TRUE(PressConfirm(g));  // the first January: one press
  EXPECT_TRUE(g.monthConfirmed[0]);
  EXPECT_DOUBLE_EQ(g.company(BBS).price, 12.5);
  EXPECT_EQ(g.company(BBS).confirmedQty, 7);

  // The next January finds last year's flag still set.
  g.company(BBS).confirmedQty = 0;
  // The flags are kept by month of the year, and a press flips the one it finds. Here it only
  // clears the old flag and copies nothing, so a caller must check the result before treating the
  // month as confirmed.
  EXPECT_FALSE(PressConfirm(g));
  EXPECT_FALSE(MonthConfirmedFlag(g));
  EXPECT_EQ(g.company(BBS).confirmedQty, 0);
  EXPECT_TRUE(PressConfirm(g));
  EXPECT_EQ(g.company(BBS).confirmedQty, 7);
}

TEST(OrderDesk, ConfirmingCopiesTheSlotOfEachRowsOwnMode) {
  game::GameState g = Desk(game::ORDER_NONE, 0, 0.0, 1.0);
  // One row for each mode, with different values in its three slots, so a copy from the wrong slot
  // shows up. Row 2 is a buy and must give 22 at 20.5, not 21 or 23.
  const int16_t modes[] = {game::ORDER_NONE, game::ORDER_BUY, game::ORDER_SELL};
  for (int i = 1; i <= 3; ++i) {
    game::Company& c = g.company(i);
    c.orderMode = modes[i - 1];
    c.holdQty = 10 * i + 1;
    c.holdPrice = 10 * i + 0.25;
    c.buyQty = 10 * i + 2;
    c.buyPrice = 10 * i + 0.5;
    c.sellQty = 10 * i + 3;
    c.sellPrice = 10 * i + 0.75;
  }
  // A single press confirms the rows together, including the one without an order, whose hold slot
  // is copied like the others.
  ASSERT_TRUE(PressConfirm(g));
  const struct {
    int32_t qty;
    double price;
  } want[] = {{11, 10.25}, {22, 20.5}, {33, 30.75}};
  for (int i = 1; i <= 3; ++i) {
    EXPECT_EQ(g.company(i).confirmedQty, want[i - 1].qty) << i;
    EXPECT_DOUBLE_EQ(g.company(i).price, want[i - 1].price) << i;
  }
}

}  // namespace
}  // namespace game
