// A whole game of 50 months played to its report, once with the keyboard
// alone and once with the mouse alone: each month one company is bought and
// the next one sold, and every close is checked against the orders.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <ostream>
#include <string>

#include "platform/cp866.h"
#include "tests/scenario/play_support.h"
#include "tests/scenario/screen_regions.h"

namespace scenario {
namespace {

constexpr int MONTHS = 50;
constexpr int BUY_SHARES = 3;
constexpr int SELL_SHARES = 5;
constexpr int PRICE_RISES = 2;  // cents over the share price, for a better fill

enum class Hands { Keyboard, Mouse };
void PrintTo(Hands hands, std::ostream* os) {
  *os << (hands == Hands::Keyboard ? "keyboard" : "mouse");
}

std::string Name(const char* what, int month) {
  return std::string(what) + std::to_string(month) + ".json";
}

bool Buys(int month) {
  return month % 2 == 0;
}
int CompanyOf(int month) {
  return month % 6 + 1;
}

// The orders of month m, confirmed and the offers closed.
void PlayMonth(Script& s, Hands hands, int m) {
  const int c = CompanyOf(m);
  const bool buy = Buys(m);
  const int presses = m >= 12 ? 2 : 1;  // from the second year on, twice
  if (hands == Hands::Keyboard) {
    s.KeyToCell(12 + c).Key(buy ? "Up" : "Down");
    s.KeyToCell(c).Keys("Up", buy ? BUY_SHARES : SELL_SHARES);
    if (buy) s.KeyToCell(6 + c).Keys("Up", PRICE_RISES);
    s.State(Name("held", m));
    s.Key("Enter");
    if (presses == 2) s.State(Name("first", m)).Key("Enter");
    s.Key("Esc");
  } else {
    s.ClickCell(12 + c).ClickTradeButton(buy ? BUTTON_INCREASE : BUTTON_DECREASE);
    s.ClickCell(c).ClickTradeButton(BUTTON_INCREASE, buy ? BUY_SHARES : SELL_SHARES);
    if (buy) s.ClickCell(6 + c).ClickTradeButton(BUTTON_INCREASE, PRICE_RISES);
    s.State(Name("held", m));
    s.ClickTradeButton(BUTTON_CONFIRM);
    if (presses == 2) s.State(Name("first", m)).ClickTradeButton(BUTTON_CONFIRM);
    s.Click((OFFERS_CLOSE_BOX.x1 + OFFERS_CLOSE_BOX.x2) / 2,
            (OFFERS_CLOSE_BOX.y1 + OFFERS_CLOSE_BOX.y2) / 2);
  }
  s.State(Name("closed", m + 1));
}

std::string GameScript(Hands hands) {
  Script s;
  for (int m = 0; m < MONTHS; ++m) PlayMonth(s, hands, m);
  // Any input after the last close brings the report; the end command then quits.
  if (hands == Hands::Keyboard) {
    s.Key("Space");
  } else {
    s.Click(300, 20);
  }
  s.Shot("report.png").State("report.json");
  if (hands == Hands::Keyboard) {
    s.Key("F10");
  } else {
    s.Click(PanelButtonX(10), PanelButtonY(10));
  }
  return s.Shot("after.png").text();
}

class WholeGame : public ::testing::TestWithParam<Hands> {
 protected:
  void SetUp() override {
    run_ = scratch_.Run(GameScript(GetParam()), GetParam() == Hands::Keyboard
                                                    ? std::vector<std::string>{"--no-mouse"}
                                                    : std::vector<std::string>{});
    ASSERT_EQ(run_.exitCode, 0) << run_.err;
  }

  Scratch scratch_;
  RunResult run_;
};

// One close, checked against the orders held just before it.
void CheckClose(const nlohmann::json& held, const nlohmann::json& closed, int m) {
  SCOPED_TRACE("close of month " + std::to_string(m));
  const int c = CompanyOf(m);
  const nlohmann::json& order = held["companies"][c - 1];
  const double start = closed["game"]["cash"][m];  // the closed month's cash, orders returned

  // While the orders stood, a buy order's money was held back.
  const double heldCash = held["game"]["cash"][m];
  if (Buys(m)) {
    EXPECT_EQ(order["orderMode"], 2);
    // Three shares, or as many as the cash allows.
    const int qty = order["buyQty"];
    EXPECT_LE(qty, BUY_SHARES);
    if (qty < BUY_SHARES) {
      EXPECT_LT(heldCash, order["buyPrice"].get<double>());
    }
    EXPECT_GE(heldCash, -1e-9);
    EXPECT_NEAR(heldCash, start - qty * order["buyPrice"].get<double>(), 1e-6);
  } else {
    EXPECT_EQ(order["orderMode"], 3);
    EXPECT_EQ(order["sellQty"], std::min(SELL_SHARES, order["holdings"][m].get<int>()));
    EXPECT_NEAR(heldCash, start, 1e-9);
  }

  // The close: a month on, fills within the orders, cash settled.
  EXPECT_EQ(closed["game"]["month"], m + 1);
  double expected = start;
  for (int i = 1; i <= 6; ++i) {
    const nlohmann::json& company = closed["companies"][i - 1];
    const int traded = Traded(closed, i, m + 1);
    if (i != c) {
      EXPECT_EQ(traded, 0) << "company " << i;
    } else if (Buys(m)) {
      EXPECT_GE(traded, 0);
      EXPECT_LE(traded, order["buyQty"].get<int>());
      expected -= traded * company["execBuyPrice"].get<double>();
    } else {
      EXPECT_LE(traded, 0);
      EXPECT_GE(traded, -order["sellQty"].get<int>());
      expected -= traded * company["execSellPrice"].get<double>();
    }
    EXPECT_EQ(company["orderMode"], 1) << "company " << i;
  }
  if (closed["game"]["monthOfYear"] == 12) {
    for (int i = 1; i <= 6; ++i) {
      expected += closed["companies"][i - 1]["holdings"][m + 1].get<int>() *
                  held["companies"][i - 1]["dividend"].get<double>();
    }
  }
  EXPECT_NEAR(closed["game"]["cash"][m + 1].get<double>(), expected, 1e-6);
  EXPECT_EQ(closed["windows"]["stack"], nlohmann::json::array({3, 4}));
}

TEST_P(WholeGame, EveryCloseSettlesTheOrdersAndTheReportEndsIt) {
  nlohmann::json start = scratch_.State(Name("held", 0));
  EXPECT_NEAR(start["game"]["cash"][0].get<double>() +
                  BUY_SHARES * start["companies"][0]["buyPrice"].get<double>(),
              100.0, 1e-9);
  for (int m = 0; m < MONTHS; ++m) {
    CheckClose(scratch_.State(Name("held", m)), scratch_.State(Name("closed", m + 1)), m);
  }

  // From the second year on the first press only clears last year's flag.
  const nlohmann::json january = scratch_.State(Name("held", 12));
  EXPECT_EQ(january["game"]["monthOfYear"], 1);
  EXPECT_TRUE(january["game"]["monthConfirmed"][0].get<bool>());
  for (int m = 12; m < MONTHS; ++m) {
    const nlohmann::json first = scratch_.State(Name("first", m));
    EXPECT_EQ(first["game"]["month"], m) << m;
    EXPECT_FALSE(
        first["game"]["monthConfirmed"][first["game"]["monthOfYear"].get<int>() - 1].get<bool>())
        << m;
  }

  // The report, figure by figure, as the player reads it.
  const nlohmann::json end = scratch_.State("report.json");
  const nlohmann::json& g = end["game"];
  EXPECT_TRUE(g["gameOver"].get<bool>());
  const Screenshot report = scratch_.Shot("report.png");
  const double initialCash = g["initialCash"];
  const double cash = g["cash"][MONTHS];
  const double before = g["initialCapital"].get<double>() - initialCash;
  const double now = g["capitalWindow"][10].get<double>() - cash;
  const std::string first = Money(initialCash, 8);
  EXPECT_TRUE(TextInShot(
      report, 60, 200,
      pc::Cp866("На начало игры Ваш капитал составлял ") + first + pc::Cp866(" наличными"), 1));
  EXPECT_TRUE(AllColour(report, {355, 210, int16_t(355 + 8 * first.size()), 210}, 5));
  const std::string second = Money(cash, 9);
  EXPECT_TRUE(TextInShot(report, 150, 220,
                         pc::Cp866("Теперь у Вас ") + second + pc::Cp866("  наличными"), 1));
  EXPECT_TRUE(AllColour(report, {258, 230, int16_t(258 + 8 * second.size()), 230}, 5));
  EXPECT_NE(report.at(259 + 8 * second.size(), 230), 5);
  ASSERT_NE(now, before);
  EXPECT_TRUE(TextInShot(report, 153, 240, pc::Cp866("Кроме того, Ваш капитал в акциях"), 1));
  EXPECT_TRUE(TextInShot(report, 150, 256,
                         pc::Cp866(now > before ? "увеличился с " : "уменьшился с ") +
                             Money(before, 8) + pc::Cp866(" до ") + Money(now, 8),
                         13));
  // The box and its frame.
  EXPECT_EQ(report.at(25, 170), 10);
  EXPECT_EQ(report.at(55, 195), 8);
  EXPECT_EQ(report.at(48, 200), 6);

  // The end command after the report quits at once.
  EXPECT_FALSE(std::filesystem::exists(scratch_.file("after.png")));
  EXPECT_TRUE(scratch_.TemporaryFiles().empty());
}

INSTANTIATE_TEST_SUITE_P(Hands, WholeGame, ::testing::Values(Hands::Keyboard, Hands::Mouse),
                         [](const auto& info) {
                           return info.param == Hands::Keyboard ? "Keyboard" : "Mouse";
                         });

}  // namespace
}  // namespace scenario
