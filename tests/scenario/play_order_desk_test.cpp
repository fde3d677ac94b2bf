// The order desk on the screen: the highlighted cell redrawn in its
// complemented colours, the cash, the mode labels, and a held arrow button.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "tests/scenario/play_support.h"
#include "tests/scenario/screen_regions.h"

namespace scenario {
namespace {

// Message line n of the data's message file, as the program shows it.
std::string MessageLine(const Scratch& scratch, int n) {
  std::ifstream in(scratch.data() / "message.txt", std::ios::binary);
  std::string line;
  for (int i = 1; i <= n && std::getline(in, line); ++i) {
  }
  if (!line.empty() && line.back() == '\r') line.pop_back();
  return line;
}

constexpr int ROW_BBS = 165 + 47;
constexpr int QUANTITY_X = 24 + 220;
constexpr int PRICE_X = 24 + 288;
constexpr int LABEL_X = 24 + 370;
constexpr int CASH_X = 24 + 170, CASH_Y = 165 + 112;

TEST(OrderDesk, EditsRedrawTheCellTheCashAndTheLabel) {
  Scratch scratch;
  Script s;
  s.KeyToCell(13).Key("Up").Shot("buy-lit.png");  // BBS: buy
  s.KeyToCell(1).Keys("Up", 13).Key("Down").Shot("qty-lit.png").State("qty.json");
  s.KeyToCell(7).Keys("Up", 3).Shot("price-lit.png").State("price.json");
  s.KeyToCell(8).Shot("plain.png");
  ASSERT_EQ(scratch.Run(s.text(), {"--no-mouse"}).exitCode, 0);

  const nlohmann::json qty = scratch.State("qty.json");
  const nlohmann::json& bbs = qty["companies"][0];
  EXPECT_EQ(bbs["buyQty"], 12);
  const double price = bbs["buyPrice"];
  EXPECT_NEAR(qty["game"]["cash"][0].get<double>(), 100.0 - 12 * price, 1e-9);

  // While highlighted the cell shows black on white reversed; the label the
  // complement of its panel colour.
  const std::string buy = MessageLine(scratch, 21);
  EXPECT_TRUE(TextInShot(scratch.Shot("buy-lit.png"), LABEL_X, ROW_BBS, buy, 13));
  const Screenshot qtyLit = scratch.Shot("qty-lit.png");
  EXPECT_TRUE(TextInShot(qtyLit, QUANTITY_X + 32, ROW_BBS, "12", 0));
  EXPECT_TRUE(TextInShot(qtyLit, CASH_X, CASH_Y, Money(100.0 - 12 * price, 9), 15));

  const nlohmann::json raised = scratch.State("price.json");
  const double newPrice = raised["companies"][0]["buyPrice"];
  EXPECT_NEAR(newPrice, price + 0.03, 1e-9);
  const double cash = raised["game"]["cash"][0];
  EXPECT_NEAR(cash, 100.0 - 12 * newPrice, 1e-9);
  EXPECT_TRUE(TextInShot(scratch.Shot("price-lit.png"), PRICE_X, ROW_BBS, Money(newPrice, 7), 0));

  // Once the highlight has moved on, the panel colours.
  const Screenshot plain = scratch.Shot("plain.png");
  EXPECT_TRUE(TextInShot(plain, QUANTITY_X + 32, ROW_BBS, "12", 15));
  EXPECT_TRUE(TextInShot(plain, PRICE_X, ROW_BBS, Money(newPrice, 7), 15));
  EXPECT_TRUE(TextInShot(plain, LABEL_X, ROW_BBS, buy, 2));
  EXPECT_TRUE(TextInShot(plain, CASH_X, CASH_Y, Money(cash, 9), 15));
}

TEST(OrderDesk, ModeChangesShowTheOtherSlotAndGiveTheCashBack) {
  Scratch scratch;
  Script s;
  s.KeyToCell(13).Key("Up").KeyToCell(1).Keys("Up", 5);  // buy 5 BBS
  s.KeyToCell(13).Key("Up").KeyToCell(14).Shot("sell.png").State("sell.json");
  ASSERT_EQ(scratch.Run(s.text(), {"--no-mouse"}).exitCode, 0);
  const nlohmann::json state = scratch.State("sell.json");
  EXPECT_EQ(state["companies"][0]["orderMode"], 3);
  EXPECT_EQ(state["companies"][0]["buyQty"], 5);
  EXPECT_DOUBLE_EQ(state["game"]["cash"][0].get<double>(), 100.0);
  const Screenshot shot = scratch.Shot("sell.png");
  EXPECT_TRUE(TextInShot(shot, QUANTITY_X + 40, ROW_BBS, "0", 15));
  EXPECT_TRUE(TextInShot(shot, LABEL_X, ROW_BBS, MessageLine(scratch, 22), 8));
  EXPECT_TRUE(TextInShot(shot, CASH_X, CASH_Y, Money(100.0, 9), 15));
}

// Holding the button down on the up arrow raises the quantity once per pass
// of the main loop until it is let go; a click raises it once.
TEST(OrderDesk, AHeldArrowRepeatsUntilReleased) {
  Scratch scratch;
  Script s;
  s.ClickCell(1).Click(TradeButtonX(BUTTON_INCREASE), TradeButtonY()).State("click.json");
  s.ClickTradeButton(BUTTON_COARSER).ClickCell(1).State("step.json");
  s.Line("move " + std::to_string(TradeButtonX(BUTTON_INCREASE)) + " " +
         std::to_string(TradeButtonY()));
  s.Line("down").Line("wait 100").Line("up").State("short.json").State("short-later.json");
  s.Line("down").Line("wait 400").Line("up").State("long.json");
  ASSERT_EQ(scratch.Run(s.text()).exitCode, 0);

  auto quantity = [&](const char* file) {
    return scratch.State(file)["companies"][0]["holdQty"].get<int>();
  };
  EXPECT_EQ(quantity("click.json"), 1);
  EXPECT_EQ(scratch.State("step.json")["game"]["quantityStep"], 10);
  const int afterShort = quantity("short.json") - 1;
  const int afterLong = quantity("long.json") - 1 - afterShort;
  EXPECT_EQ(afterShort % 10, 0);
  EXPECT_GE(afterShort, 20);
  EXPECT_EQ(afterLong % 10, 0);
  EXPECT_GT(afterLong, afterShort);
  EXPECT_EQ(quantity("short-later.json"), quantity("short.json"));
}

}  // namespace
}  // namespace scenario
