/*
 * Runs whole month closes on a started game and checks what they leave in the record and what the
 * UI is shown. A test places orders in the current month, calls Game::Close, then compares the
 * closed month's cash and holdings with the new month's. Buy orders go through HoldBack, since the
 * close returns the bid money before the fills charge for the shares delivered. Cash is compared
 * exactly, so expected sums are added up in the order the close uses.
 */
#include "game/month_close.h"

#include <gtest/gtest.h>

#include "tests/game/support.h"

namespace {

using game::Company;
using game::GameState;
using game::Market;

struct Game {
  explicit Game(game::TimeOfDay t = {10, 0, 0, 0}) : clock(t), market(clock) {
    gametest::StartGame(g, market);
  }
  // Confirms the orders first, since the close works from confirmed ones, and ends with the new
  // year tick, which turns monthOfYear 13 into 1. MonthClose alone does neither.
  void Close() {
    gametest::ConfirmOrders(g);
    game::MonthClose(g, market, ui);
    gametest::NewYearTick(g);
  }
  // Must stay above market: members are built in the order they are declared, and market is
  // constructed from clock.
  gametest::FixedClock clock;
  Market market;
  GameState g;
  gametest::RecordingUi ui;
};

// Places a buy order and takes its money out of the current month's cash. The close gives qty *
// price back, so an order set without this deduction would create money.
void HoldBack(GameState& g, Company& co, int qty, double price) {
  co.orderMode = game::ORDER_BUY;
  co.buyQty = qty;
  co.buyPrice = price;
  g.cash[g.month] -= qty * price;
}

TEST(MonthClose, AdvancesAndResetsTheMonth) {
  Game game;
  GameState& g = game.g;
  Company& bbs = g.company(1);
  HoldBack(g, bbs, 3, bbs.price * 1.6);
  game.Close();

  EXPECT_EQ(g.month, 1);
  EXPECT_EQ(g.periodCount, 2);
  EXPECT_EQ(g.monthOfYear, 2);
  EXPECT_EQ(game.ui.pricesChanged, 1);
  EXPECT_TRUE(g.newsUnread);
  EXPECT_EQ(game.ui.calls, (std::vector<std::string>{"AdvanceMonth", "ShowOffers"}));
  // The month has already moved on when the UI sees it: 2, not 1.
  EXPECT_EQ(game.ui.monthOfYearSeen, std::vector<int>{2});

  // The offers table sees this month's order, the reset comes after it.
  const Company& shown = game.ui.offersShown[0];
  EXPECT_EQ(shown.lastMode, game::ORDER_BUY);
  EXPECT_EQ(shown.lastQty, 3);
  EXPECT_EQ(shown.lastPrice, shown.price);
  EXPECT_EQ(shown.unfilledQty, 3 - (shown.holdings[1] - shown.holdings[0]));
  EXPECT_EQ(game.ui.offersShown[1].lastMode, game::ORDER_NONE);

  for (const Company& co : g.companies) {
    SCOPED_TRACE(co.name);
    EXPECT_EQ(co.orderMode, game::ORDER_NONE);
    EXPECT_EQ(co.lastMode, game::ORDER_NONE);
    EXPECT_EQ(co.holdQty + co.buyQty + co.sellQty + co.lastQty + co.unfilledQty, 0);
    EXPECT_EQ(co.confirmedQty, 0);
    EXPECT_EQ(co.holdPrice, co.price);
    EXPECT_EQ(co.buyPrice, co.price);
    EXPECT_EQ(co.sellPrice, co.price);
    EXPECT_EQ(co.priceWindow[1], co.price);
  }
  // Starts from the cash and adds the companies in order, because the comparison is exact and
  // another order could round differently.
  double capital = g.cash[1];
  for (const Company& co : g.companies) capital += co.holdings[1] * co.priceWindow[1];
  EXPECT_EQ(g.capitalWindow[1], capital);
}

// The money held back for bids comes back company by company onto the closed
// month's cash; the fills then charge what was bought at the bid.
TEST(MonthClose, HeldBackCashReturnsThenFillsCharge) {
  Game game({9, 0, 0, 0});
  GameState& g = game.g;
  Company& nectar = g.company(2);
  Company& stella = g.company(5);
  HoldBack(g, nectar, 2, nectar.price * 2.01 + 0.013);
  HoldBack(g, stella, 1, stella.price * 3.07 + 0.021);
  // Read after both bids are held back, so it is the cash the returned money is added to.
  const double left = g.cash[0];
  const double nectarBid = game::Real48(nectar.buyPrice);
  const double stellaBid = game::Real48(stella.buyPrice);
  game.Close();

  const double returned = left + 2 * nectarBid + 1 * stellaBid;
  EXPECT_EQ(g.cash[0], returned);
  const int boughtNectar = nectar.holdings[1] - nectar.holdings[0];
  const int boughtStella = stella.holdings[1] - stella.holdings[0];
  // If neither bid bought a share, the charge checked below would be 0 and prove nothing.
  EXPECT_GT(boughtNectar + boughtStella, 0);
  EXPECT_EQ(g.cash[1], returned - boughtNectar * nectarBid - boughtStella * stellaBid);
}

// A holding two shares short of its bound: the close delivers at most those
// two and charges for what it delivers, the rest of the bid's cash stays.
TEST(MonthClose, NoSharePaidForThatIsNotDelivered) {
  Game game;
  GameState& g = game.g;
  Company& texaco = g.company(6);
  texaco.holdings[0] = 32765;
  HoldBack(g, texaco, 100, texaco.price * 3.0);
  const double left = g.cash[0];
  const double bid = game::Real48(texaco.buyPrice);
  game.Close();

  // 32765 + 2 = 32767, the bound of a holding. Of the 100 shares bid for, 98 stay unfilled and
  // their money is back in cash.
  const int delivered = texaco.holdings[1] - texaco.holdings[0];
  EXPECT_EQ(delivered, 2);
  EXPECT_EQ(game.ui.offersShown[5].unfilledQty, 100 - delivered);
  EXPECT_EQ(g.cash[1], left + 100 * bid - delivered * bid);
}

TEST(MonthClose, SaleIsPaidAtTheAsk) {
  Game game({9, 30, 0, 0});
  GameState& g = game.g;
  Company& balls = g.company(4);
  balls.orderMode = game::ORDER_SELL;
  balls.sellQty = 40;
  balls.sellPrice = balls.price * 0.5;
  const double ask = game::Real48(balls.sellPrice);
  const double cash = g.cash[0];
  game.Close();

  const int sold = balls.holdings[0] - balls.holdings[1];
  EXPECT_GT(sold, 0);
  EXPECT_EQ(game.ui.offersShown[3].unfilledQty, 40 - sold);
  EXPECT_EQ(game.ui.offersShown[3].lastQty, 40);
  // FillOrders leaves the cash of a sale alone, so this also shows that the close pays the
  // proceeds once, at the ask and not at the market price.
  EXPECT_EQ(g.cash[1], cash + sold * ask);
}

TEST(MonthClose, DecemberCloseAloneRedrawsDividends) {
  Game game;
  GameState& g = game.g;
  for (int m = 1; m <= 10; ++m) {
    std::array<double, 6> before;
    for (int c = 0; c < 6; ++c) before[c] = g.companies[c].dividend;
    game.Close();
    for (int c = 0; c < 6; ++c) ASSERT_EQ(g.companies[c].dividend, before[c]) << m;
  }
  ASSERT_EQ(g.monthOfYear, 11);
  std::array<double, 6> dividend;
  // Kept before the close, because December pays the old dividend and then draws the new one.
  for (int c = 0; c < 6; ++c) dividend[c] = g.companies[c].dividend;
  // The eleventh close steps monthOfYear to 12 before the fills run, so the December rule applies
  // on entering that month, not on leaving it.
  game.Close();
  ASSERT_EQ(g.monthOfYear, 12);
  double expected = g.cash[10];  // no orders: the dividends are the only change
  for (int c = 0; c < 6; ++c) {
    expected += g.companies[c].holdings[11] * dividend[c];
    EXPECT_GE(g.companies[c].dividend, 1.0);
  }
  EXPECT_EQ(g.cash[11], expected);
  game.Close();  // into January: monthOfYear 13, then the new year
  EXPECT_EQ(g.monthOfYear, 1);
  EXPECT_EQ(g.yearShown, 1995);
}

TEST(MonthClose, NoMonthAfterTheLast) {
  Game game;
  for (int m = 0; m < game::GAME_LENGTH; ++m) game.Close();
  ASSERT_EQ(game.g.month, game::GAME_LENGTH);
  ASSERT_EQ(game.g.periodCount, game::GAME_LENGTH + 1);
  const game::GameState before = game.g;
  // Called directly, because Close would also confirm orders and tick the year, and the record
  // must come out wholly unchanged. The UI count below shows that no further screen is drawn.
  game::MonthClose(game.g, game.market, game.ui);
  EXPECT_EQ(game.g, before);
  EXPECT_EQ(game.ui.calls.size(), 2u * game::GAME_LENGTH);
}

}  // namespace
