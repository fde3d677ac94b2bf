// The capital report when the game is ended with buy orders still standing:
// the money held back for them can never buy anything now, so the report
// counts it as cash, and the shares' value is that of the shares alone.
#include <gtest/gtest.h>

#include <string>

#include "platform/cp866.h"
#include "tests/scenario/play_support.h"

namespace scenario {
namespace {

constexpr int BBS_MODE_CELL = 13;
constexpr int BBS_PRICE_CELL = 7;
constexpr int BBS_QUANTITY_CELL = 1;

// A buy order for BBS on the desk, its price raised by `cents`, then F10 and
// yes.
Script& BuyThenQuit(Script& s, int cents, int shares) {
  s.KeyToCell(BBS_MODE_CELL).Key("Up");
  s.KeyToCell(BBS_PRICE_CELL).Keys("Up", cents);
  s.KeyToCell(BBS_QUANTITY_CELL).Keys("Up", shares);
  return s.State("standing.json").Key("F10").Key("Д").Shot("report.png").State("report.json");
}

double HeldBack(const nlohmann::json& state) {
  const nlohmann::json& bbs = state["companies"][0];
  EXPECT_EQ(bbs["orderMode"], 2);
  return bbs["buyQty"].get<int>() * bbs["buyPrice"].get<double>();
}

::testing::AssertionResult CashLine(const Screenshot& report, double cash) {
  return TextInShot(report, 150, 220,
                    pc::Cp866("Теперь у Вас ") + Money(cash, 9) + pc::Cp866("  наличными"), 1);
}

// In January nothing has been traded: all the cash is back and the shares
// are worth what they were. With the price a cent up, the desk's hold-back,
// share by share, and the quantity times the price differ in the last bit.
TEST(ReportHeldCash, AnOrderOfTheFirstMonthLeavesTheCapitalAsItWas) {
  Scratch scratch;
  Script s;
  ASSERT_EQ(scratch.Run(BuyThenQuit(s, 1, 2).text()).exitCode, 0);
  const nlohmann::json standing = scratch.State("standing.json");
  const nlohmann::json& g = standing["game"];
  EXPECT_GT(HeldBack(standing), 0.0);
  EXPECT_LT(g["cash"][0].get<double>(), 100.0);

  const Screenshot report = scratch.Shot("report.png");
  EXPECT_TRUE(CashLine(report, 100.0));
  const double shares = g["initialCapital"].get<double>() - g["initialCash"].get<double>();
  EXPECT_TRUE(TextInShot(
      report, 60, 250,
      pc::Cp866("Ваш капитал в акциях не изменился и составляет ") + Money(shares, 8), 1));
  EXPECT_TRUE(scratch.State("report.json")["game"]["gameOver"].get<bool>());
}

// After a close the prices have moved: the cash line has the held-back money
// in it, and the shares' line their value at the last prices.
TEST(ReportHeldCash, AnOrderOfALaterMonthCountsAsCash) {
  Scratch scratch;
  Script s;
  s.Key("Enter").Key("Esc");
  ASSERT_EQ(scratch.Run(BuyThenQuit(s, 0, 5).text()).exitCode, 0);
  const nlohmann::json standing = scratch.State("standing.json");
  const nlohmann::json& g = standing["game"];
  ASSERT_EQ(g["month"], 1);
  const double cash = g["cash"][1].get<double>() + HeldBack(standing);

  double shares = 0;
  for (int c = 0; c < 6; ++c) {
    shares += standing["companies"][c]["holdings"][1].get<int>() *
              standing["companies"][c]["priceWindow"][1].get<double>();
  }
  const double before = g["initialCapital"].get<double>() - g["initialCash"].get<double>();
  ASSERT_NE(Money(shares, 8), Money(before, 8));

  const Screenshot report = scratch.Shot("report.png");
  EXPECT_TRUE(CashLine(report, cash));
  EXPECT_TRUE(TextInShot(report, 150, 256,
                         pc::Cp866(shares > before ? "увеличился с " : "уменьшился с ") +
                             Money(before, 8) + pc::Cp866(" до ") + Money(shares, 8),
                         13));
}

}  // namespace
}  // namespace scenario
