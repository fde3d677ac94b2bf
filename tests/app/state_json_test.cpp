/*
 * Holds the text that StateToJson makes to the state it was given, by parsing it with
 * nlohmann::json and comparing the result. A game played for 14 months by PlayedGame feeds the
 * checks of field names, array sizes, number types and exact values. Hand-filled states cover what
 * play may not reach: awkward doubles, window stacks of chosen depth and a document with history.
 * The last test compares raw text instead, so it also depends on PlayedGame giving the same state
 * twice.
 */
#include "app/state_json.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <set>

#include "game/market_step.h"
#include "game/month_close.h"
#include "tests/game/support.h"

namespace {

using nlohmann::json;

// A set ignores the order of the keys, and comparing two sets fails on an extra key as well as on
// a missing one.
std::set<std::string> Keys(const json& object) {
  std::set<std::string> keys;
  for (const auto& [key, value] : object.items()) keys.insert(key);
  return keys;
}

// Clock, market and player are created afresh in each call, so no state is carried from one game
// into the next.
game::GameState PlayedGame() {
  gametest::SteppingClock clock;
  game::Market market(clock);
  game::GameState g;
  gametest::StartGame(g, market);
  gametest::DeskPlayer player(3);
  game::QuietMonthCloseUi ui;
  // Fourteen closes are more than the 11 slots of capitalWindow and more than the twelve months of
  // a year. Orders must be placed and confirmed between the market's step and the month's close.
  for (int m = 0; m < 14; ++m) {
    game::MarketStep(g, market);
    player.PlaceOrders(g);
    gametest::ConfirmOrders(g);
    game::MonthClose(g, market, ui);
    gametest::NewYearTick(g);
  }
  return g;
}

TEST(StateJson, EveryFieldUnderItsOwnName) {
  const game::GameState g = PlayedGame();
  // The window argument is the current window, the depth and the stack. The document argument is
  // left out here, which is why "document" must be present but null.
  const json j = json::parse(app::StateToJson(g, 4321, {3, 2, {1, 2}}, "offers"));

  EXPECT_EQ(Keys(j), (std::set<std::string>{"clock", "game", "companies", "windows", "waitPoint",
                                            "document"}));
  EXPECT_TRUE(j["document"].is_null());
  EXPECT_EQ(j["clock"], 4321);
  EXPECT_EQ(j["waitPoint"], "offers");
  EXPECT_EQ(Keys(j["game"]),
            (std::set<std::string>{
                "month",          "periodCount", "monthOfYear",  "monthNameIndex", "yearShown",
                "timeNow",        "gameOver",    "boardDirty",   "quotesDirty",    "newsUnread",
                "monthConfirmed", "menuBusy",    "usedEvents",   "currentEvent",   "lastNewsTopic",
                "newsTopic",      "newsCount",   "cash",         "initialCash",    "capitalWindow",
                "initialCapital", "priceStep",   "quantityStep", "tradeCursor"}));
  ASSERT_EQ(j["companies"].size(), 6u);
  // The key set must match for each company, so a field added to the output fails here until it is
  // listed.
  for (const json& c : j["companies"]) {
    EXPECT_EQ(Keys(c), (std::set<std::string>{"name",         "caption",         "chartName",
                                              "sharesIssued", "price",           "dividend",
                                              "priceWindow",  "priceShock",      "trend",
                                              "orderMode",    "holdQty",         "holdPrice",
                                              "buyQty",       "buyPrice",        "sellQty",
                                              "sellPrice",    "confirmedQty",    "supply",
                                              "demand",       "playerBuyVolume", "playerSellVolume",
                                              "offered",      "execBuyPrice",    "execSellPrice",
                                              "unfilledQty",  "lastMode",        "lastQty",
                                              "lastPrice",    "holdings"}));
    // The 51 slots are indices 0 to 50, as the loops of the next test use them.
    EXPECT_EQ(c["priceWindow"].size(), 11u);
    EXPECT_EQ(c["priceShock"].size(), 51u);
    EXPECT_EQ(c["trend"].size(), 51u);
    EXPECT_EQ(c["holdings"].size(), 51u);
    EXPECT_TRUE(c["holdings"][0].is_number_integer());
    // The parser yields a float only for a number written with a point or an exponent, so a whole
    // price has to be written like 5.0.
    EXPECT_TRUE(c["price"].is_number_float());
  }
  // The array counts from 0 while company() counts from 1: index 2 is company(3).
  EXPECT_EQ(j["companies"][2]["name"], "GRotors");
  EXPECT_EQ(j["game"]["cash"].size(), 51u);
  EXPECT_EQ(j["game"]["monthConfirmed"].size(), 51u);
  EXPECT_TRUE(j["game"]["monthConfirmed"][0].is_boolean());
  EXPECT_EQ(j["game"]["menuBusy"].size(), 7u);
  EXPECT_EQ(j["game"]["capitalWindow"].size(), 11u);
  EXPECT_TRUE(j["game"]["month"].is_number_integer());
  EXPECT_TRUE(j["game"]["newsUnread"].is_boolean());
  EXPECT_TRUE(j["game"]["initialCash"].is_number_float());  // 100.0, not 100
  EXPECT_EQ(j["game"]["usedEvents"].size(), 4u);            // the sentinel and three events
  // The order makes the 9 expected in front the smallest entry too.
  EXPECT_TRUE(std::is_sorted(j["game"]["usedEvents"].begin(), j["game"]["usedEvents"].end()));
  EXPECT_EQ(j["game"]["usedEvents"][0], 9);
}

// EXPECT_EQ compares doubles without tolerance, so a value rounded on its way through the text
// fails.
TEST(StateJson, NumbersReadBackBitForBit) {
  const game::GameState g = PlayedGame();
  const json j = json::parse(app::StateToJson(g, 0, {}, "main"));
  for (int m = 0; m <= 50; ++m) EXPECT_EQ(j["game"]["cash"][m].get<double>(), g.cash[m]);
  for (int i = 0; i < 11; ++i) {
    EXPECT_EQ(j["game"]["capitalWindow"][i].get<double>(), g.capitalWindow[i]);
  }
  for (int c = 0; c < 6; ++c) {
    const game::Company& co = g.companies[c];
    const json& jc = j["companies"][c];
    EXPECT_EQ(jc["price"].get<double>(), co.price);
    EXPECT_EQ(jc["dividend"].get<double>(), co.dividend);
    for (int p = 0; p <= 50; ++p) {
      EXPECT_EQ(jc["priceShock"][p].get<double>(), co.priceShock[p]);
      EXPECT_EQ(jc["trend"][p].get<double>(), co.trend[p]);
    }
  }
  // Values whose shortest form needs all 17 digits.
  game::GameState h;
  // This sum is 0.30000000000000004. With 16 digits it would read back as 0.3, a different double.
  h.cash[0] = 0.1 + 0.2;
  h.cash[1] = 1.0 / 3;
  h.cash[2] = -0.0;
  // The smallest positive double, a subnormal: flushing it to zero in writing or reading would
  // show.
  h.cash[3] = 5e-324;
  h.company(1).price = 2.0 / 3;
  const json k = json::parse(app::StateToJson(h, 0, {}, "main"));
  for (int m = 0; m < 4; ++m) EXPECT_EQ(k["game"]["cash"][m].get<double>(), h.cash[m]) << m;
  EXPECT_EQ(k["companies"][0]["price"].get<double>(), h.company(1).price);
}

TEST(StateJson, WindowStackShowsItsDepthEntriesBottomFirst) {
  const game::GameState g;
  // Depth 3 selects the first three of the six slots, so the zeros behind them must not appear.
  const json j = json::parse(app::StateToJson(g, 0, {7, 3, {1, 2, 7, 0, 0, 0}}, "main"));
  EXPECT_EQ(j["windows"]["current"], 7);
  EXPECT_EQ(j["windows"]["depth"], 3);
  EXPECT_EQ(j["windows"]["stack"], json::array({1, 2, 7}));
  // Depth 0 must still give an empty array, not null.
  const json empty = json::parse(app::StateToJson(g, 0, {0, 0, {}}, "main"));
  EXPECT_EQ(empty["windows"]["stack"], json::array());
}

TEST(StateJson, TheBrowsersDocumentWithItsHistory) {
  app::DocumentDump d;
  d.name = "help.dat";
  d.position = 12;
  d.topic = 40;
  d.kind = 2;
  d.topLine = 3;
  d.cursorRow = 9;
  d.links = 6;
  d.currentLink = 4;
  d.linkShown = true;
  d.depth = 2;
  // Each entry is position, topLine, cursorRow, cursorOffset, currentLink. The five numbers of the
  // first entry all differ, so two swapped fields would be noticed.
  d.history = {{10, 5, 9, 321, 2}, {12, 1, 1, 0, 1}};
  const json j = json::parse(app::StateToJson(game::GameState{}, 0, {}, "browser", d))["document"];
  EXPECT_EQ(j, json::parse(R"({"name": "help.dat", "position": 12, "topic": 40, "kind": 2,
      "topLine": 3, "cursorRow": 9, "links": 6, "currentLink": 4, "linkShown": true, "depth": 2,
      "history": [{"position": 10, "topLine": 5, "cursorRow": 9, "cursorOffset": 321,
      "currentLink": 2}, {"position": 12, "topLine": 1, "cursorRow": 1, "cursorOffset": 0,
      "currentLink": 1}]})"));
}

// Two separately played games are compared as strings, so key order, spacing and number format
// count here, unlike in the parsed comparisons above.
TEST(StateJson, ByteForByteRepeatable) {
  EXPECT_EQ(app::StateToJson(PlayedGame(), 1, {}, "main"),
            app::StateToJson(PlayedGame(), 1, {}, "main"));
}

}  // namespace
