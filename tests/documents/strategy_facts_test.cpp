// Every fact the strategy topic (help 13) states is what the market model
// does: each phrase of the topic below, in each language, comes with the
// check that proves it, and every number in the topic stands in one of these
// phrases. A changed sentence fails here until its check is changed with it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <functional>
#include <string>
#include <vector>

#include "game/fill_orders.h"
#include "game/market_move.h"
#include "game/market_step.h"
#include "game/new_game.h"
#include "game/news_events.h"
#include "tests/documents/source_text.h"
#include "tests/support/game_play.h"

namespace {

// A clock read as set; `Next` moves it on to another time of the day.
struct TestClock : game::GameClock {
  game::TimeOfDay Now() override { return time; }
  // Steps through the day in hundredths of a second: i = 1 gives t = 87647, which is 0:14:36.47.
  // The reading depends on i alone, so each run of the tests sees the same times. The product
  // stays within int up to i = 24851.
  void Next(int i) {
    const int t = (i * 86413 + 1234) % (24 * 360000);
    time = {t / 360000, t / 6000 % 60, t / 100 % 60, t % 100};
  }
  game::TimeOfDay time{10, 0, 0, 0};
};
constexpr int TIMES = 300;

// BBS in the close of month 2, right after its market moved: last price
// 10.00, 50 shares held, 100.00 cash, 30 shares offered and wanted.
game::GameState AfterMove(int monthOfYear = 3) {
  game::GameState g;
  g.month = g.periodCount = 2;
  g.monthOfYear = monthOfYear;
  // Index 2 is the current month; index 1 in holdings below is the month before. Bought relies on
  // that pair.
  g.cash[2] = 100.0;
  game::Company& bbs = g.company(1);
  bbs.price = 10.0;
  bbs.priceWindow.fill(10.0);
  bbs.dividend = 0.5;
  bbs.holdings[1] = 50;
  bbs.supply = bbs.demand = 30;
  return g;
}

// The close of `g` after the buy order `quantity` at `bid` was filled.
game::GameState Filled(game::GameState g, TestClock& clock, int quantity, double bid) {
  game::Company& bbs = g.company(1);
  bbs.orderMode = game::ORDER_BUY;
  bbs.buyQty = quantity;
  // No MarketMove runs here, so the order's volume and execution price are set by hand; the facts
  // that do run MarketMove set only buyQty.
  bbs.playerBuyVolume = static_cast<int16_t>(quantity);
  bbs.execBuyPrice = bid;
  game::Market market(clock);
  market.tradable = 1;
  game::FillOrders(g, market, 1);
  return g;
}

// Compares month 2 with month 1, so it suits only states built by AfterMove, once FillOrders has
// filled month 2.
int Bought(const game::GameState& g) {
  return g.company(1).holdings[2] - g.company(1).holdings[1];
}

struct Range {
  int least = 1 << 30, most = -1;
};
// Each round starts from a fresh AfterMove and differs only in the clock time, so least and most
// show how far chance moves the result of one and the same order.
Range BoughtOverTimes(int quantity, double bid) {
  Range r;
  TestClock clock;
  for (int i = 0; i < TIMES; ++i) {
    clock.Next(i);
    const int b = Bought(Filled(AfterMove(), clock, quantity, bid));
    r.least = std::min(r.least, b);
    r.most = std::max(r.most, b);
  }
  return r;
}

// The dividend BBS announces at a December close at `price`.
double NewDividend(double price, TestClock& clock) {
  game::GameState g = AfterMove(game::DIVIDEND_MONTH);
  g.company(1).price = price;
  game::Market market(clock);
  market.tradable = 1;
  game::FillOrders(g, market, 1);
  return g.company(1).dividend;
}

// A whole game played by a player who only holds, through the close that
// moves the calendar into December 1993.
game::GameState ThroughFirstDividend(int seed) {
  TestClock clock;
  clock.Next(seed);
  game::Market market(clock);
  game::GameState g;
  gameplay::StartGame(g, market);
  game::QuietMonthCloseUi ui;
  while (g.monthOfYear != game::DIVIDEND_MONTH) {
    // Multiplying the seed by 31 keeps the games apart: in month 3, seed 0 reads step 3 and seed 1
    // reads step 34.
    clock.Next(seed * 31 + g.month);
    game::MarketStep(g, market);
    gameplay::ConfirmOrders(g);
    game::MonthClose(g, market, ui);
    gameplay::NewYearTick(g);
  }
  return g;
}

// A fact as each language's topic states it, and its check.
struct Fact {
  // Both phrases are searched for byte by byte in text from Joined, so they need single blanks and
  // no markup, even where the source wraps the line.
  const char* russian;
  const char* english;
  std::function<void()> check;
};

const std::vector<Fact> FACTS = {
    {"не бывает меньше 1.00 на акцию, даже у акции ценой 0.20",
     "is never less than 1.00 a share, even for a share priced at 0.20",
     [] {
       TestClock clock;
       for (const double price : {0.2, 2.0, 7.5, 30.0, 400.0}) {
         double least = 1e9;
         for (int i = 0; i < TIMES; ++i) {
           clock.Next(i);
           least = std::min(least, NewDividend(price, clock));
         }
         // Equality proves both sides of the claim: none of the 300 draws falls under 1.00, and at
         // least one lands on it, at each price tried.
         EXPECT_EQ(least, 1.0) << "at a price of " << price;
       }
     }},
    {"с 1994 года каждая акция приносит не меньше 1.00 в год",
     "from 1994 on every share earns at least 1.00 a year",
     [] {
       // "From 1994 on" would say too little if the 1993 dividends were also at least 1.00, so a
       // smaller starting dividend must turn up among the 40 seeds.
       bool lowerBefore = false;
       for (int seed = 0; seed < 40; ++seed) {
         TestClock clock;
         clock.Next(seed);
         game::Market market(clock);
         game::GameState start;
         gameplay::StartGame(start, market);
         for (const game::Company& c : start.companies) lowerBefore |= c.dividend < 1.0;
         const game::GameState g = ThroughFirstDividend(seed);
         for (const game::Company& c : g.companies) EXPECT_GE(c.dividend, 1.0) << c.name;
       }
       EXPECT_TRUE(lowerBefore) << "the first dividends, of 1993, can be smaller";
     }},
    {"Акция за 2.00 с дивидендом 1.00 за один декабрь вернёт половину своей цены",
     "A share at 2.00 with a dividend of 1.00 pays back half its price in a single December",
     [] {
       TestClock clock;
       bool seen = false;
       for (int i = 0; i < TIMES; ++i) {
         clock.Next(i);
         seen |= NewDividend(2.0, clock) == 1.0;
       }
       EXPECT_TRUE(seen) << "a share at 2.00 can be given a dividend of 1.00";
       game::GameState g = AfterMove(game::DIVIDEND_MONTH);
       g.company(1).dividend = 1.0;
       game::Market market(clock);
       game::FillOrders(g, market, 1);
       EXPECT_DOUBLE_EQ(g.cash[2], 100.0 + 50 * 1.0);
     }},
    {"дивиденд платят и за акции, купленные при этом закрытии",
     "the dividend is paid on shares bought at that very close, too",
     [] {
       TestClock clock;
       const game::GameState g = Filled(AfterMove(game::DIVIDEND_MONTH), clock, 20, 20.0);
       ASSERT_EQ(Bought(g), 20);
       // 100.00 - 400.00 + 70 * 0.50 = -265.00. The payment uses the 0.50 held going into the
       // close, though the same close announces a new dividend, and cash may go below zero.
       EXPECT_DOUBLE_EQ(g.cash[2], 100.0 - 20 * 20.0 + (50 + 20) * 0.5);
     }},
    {"за 1993 год в среднем около 1390.00 дивидендов - почти в 14 раз больше начальных наличных",
     "earns about 1390.00 in dividends for 1993 on average - almost 14 times the cash you start "
     "with",
     [] {
       double sum = 0;
       constexpr int GAMES = 10000;
       TestClock clock;
       for (int i = 0; i < GAMES; ++i) {
         // Gives each of the 10000 games a reading of its own: i / 100 sets the minutes and hours,
         // i % 100 the hundredths. Game 9999 starts at 1:39:39.99.
         clock.time = {i / 100 / 60 % 24, i / 100 % 60, i % 60, i % 100};
         game::Market market(clock);
         game::GameState g;
         gameplay::StartGame(g, market);
         for (int c = 0; c < game::COMPANY_COUNT; ++c) {
           sum += game::START_HOLDINGS[c] * g.companies[c].dividend;
         }
       }
       const double mean = sum / GAMES;
       EXPECT_NEAR(mean, 1390.0, 14.0);
       EXPECT_GE(mean / game::START_CASH, 13.5);
       EXPECT_LT(mean / game::START_CASH, 14.0);
     }},
    {"Новость часто действует уже при закрытии того месяца, в котором вышла",
     "News often acts at the close of the very month it comes out in",
     [] {
       int atOnce = 0;
       for (const game::NewsEvent& e : game::NEWS_EVENTS) atOnce += e.start == 0;
       EXPECT_GT(atOnce, game::NEWS_EVENT_COUNT / 2);
       game::GameState g = AfterMove();
       // month stays 2 while periodCount becomes 8, so a shock found in slot 8 shows that the
       // event is entered by period, at the current one.
       g.periodCount = 8;
       game::RandomState random;
       game::ApplyNewsEvent(g, *game::FindNewsEvent(11), random);
       EXPECT_NE(g.company(2).priceShock[8], 0.0) << "written for the close of this month";
     }},
    {"Покупку же биржа сравнивает со старым курсом",
     "But the exchange compares your bid with the old price",
     [] {
       // A news shock lifts BBS by the most a close allows; a bid at the old
       // price still counts as one at the price, not as one below it.
       TestClock clock;
       for (int i = 0; i < 20; ++i) {
         clock.Next(i);
         game::GameState g = AfterMove();
         game::Company& bbs = g.company(1);
         bbs.trend.fill(1.0);
         bbs.priceShock[2] = 10.0;
         bbs.sharesIssued = 1000;
         bbs.orderMode = game::ORDER_BUY;
         bbs.buyQty = 12;
         bbs.price = 10.0;
         game::Market market(clock);
         game::MarketMove(g, market, 1);
         // The price has to rise well clear of the old 10.00 first; otherwise the fill would say
         // nothing about which price the bid is compared with.
         ASSERT_GT(bbs.price, 13.0);
         game::FillOrders(g, market, 1);
         // 8 is two thirds of the 12 ordered, the least due to a bid at the price; a bid below the
         // price would get 6 at most.
         EXPECT_GE(Bought(g), 8);
       }
     }},
    {"не больше акций, чем их предложено на рынке", "no more shares than are offered on the market",
     [] {
       const Range r = BoughtOverTimes(60, 20.0);
       // 60 are wanted and 30 offered, at a bid high enough to get everything, so least and most
       // meet at 30.
       EXPECT_EQ(r.most, 30);
       EXPECT_EQ(r.least, 30);
     }},
    {"по цене ниже половины курса - ничего", "at a price below half the market price - nothing",
     [] {
       const Range r = BoughtOverTimes(60, 4.99);
       EXPECT_EQ(r.most, 0);
     }},
    {"от половины курса, но ниже курса - половину или меньше",
     "from half the price up to just below it - half or less",
     [] {
       // The two bids are the ends of the band. Half is measured on the 30 shares offered, so 15,
       // not on the 60 ordered. Something has to be bought at times, or the band would not differ
       // from the one below it.
       for (const double bid : {5.0, 9.99}) {
         const Range r = BoughtOverTimes(60, bid);
         EXPECT_LE(r.most, 15) << bid;
         EXPECT_GT(r.most, 0) << bid;
       }
     }},
    {"от курса до цены в полтора раза выше курса - не меньше двух третей",
     "from the price up to one and a half times it - at least two thirds",
     [] {
       for (const double bid : {10.0, 15.0}) {
         const Range r = BoughtOverTimes(60, bid);
         // Two thirds of the 30 offered is 20. A least under 30 sets this band apart from bids
         // above 15.00, which get all 30 each time.
         EXPECT_GE(r.least, 20) << bid;
         EXPECT_LT(r.least, 30) << bid << ": not always all";
       }
     }},
    {"по цене больше чем в полтора раза выше курса - все",
     "at more than one and a half times the price - all of them",
     [] {
       const Range r = BoughtOverTimes(60, 15.01);
       EXPECT_EQ(r.least, 30);
     }},
    {"Заявка по курсу на покупку поднимает курс вчетверо сильнее, чем такая же заявка на продажу "
     "его опускает",
     "A buy order at the price lifts the price four times as much as the same sell order "
     "lowers it",
     [] {
       for (const double last : {0.5, 10.0, 300.0}) {
         // The two calls mirror each other: 100 and 0 change places, and so do last and 2 * last.
         // The next two facts show the sizes for 1000 shares at 10.00: 2.00 up against 0.50 down.
         const double up = game::NewMarketPrice(last, 100, 0, 2 * last, last, 4500) - last;
         const double down = last - game::NewMarketPrice(last, 0, 100, last, 2 * last, 4500);
         EXPECT_NEAR(up, 4 * down, 1e-9 * last) << last;
       }
     }},
    {"У BBS (1000 акций) заявка на покупку 100 акций по курсу сама по себе поднимает курс на 20 %",
     "At BBS (1000 shares) a buy order for 100 shares at the price lifts the price by 20 % on its "
     "own",
     [] {
       EXPECT_EQ(game::COMPANY_SHARES_ISSUED[0], 1000);
       EXPECT_DOUBLE_EQ(game::NewMarketPrice(10.0, 100, 0, 20.0, 10.0, 1000), 12.0);
     }},
    {"заявка на продажу 100 акций по курсу опускает его лишь на 5 %",
     "a sell order for 100 shares at the price lowers it by only 5 %",
     [] { EXPECT_DOUBLE_EQ(game::NewMarketPrice(10.0, 0, 100, 10.0, 20.0, 1000), 9.5); }},
    {"Считается вся заявка, даже если купить удалось не всё",
     "The whole order counts, even when not all of it could be bought",
     [] {
       // The same move with and without the order: the whole order stays in
       // the demand, though the 30 shares offered fill only part of it.
       TestClock clock;
       // Index 0 is the move without an order, 1 the move with 100 shares. The clock is not
       // stepped, so both rounds start at 10:00 and differ only in quantity.
       int16_t demand[2];
       for (const int quantity : {0, 100}) {
         game::GameState g = AfterMove();
         game::Company& bbs = g.company(1);
         bbs.trend.fill(0.5);
         bbs.sharesIssued = 1000;
         bbs.orderMode = game::ORDER_BUY;
         bbs.buyQty = quantity;
         game::Market market(clock);
         game::MarketMove(g, market, 1);
         demand[quantity ? 1 : 0] = bbs.demand;
         game::FillOrders(g, market, 1);
         EXPECT_LE(Bought(g), bbs.supply);
         EXPECT_LT(Bought(g), 100);
       }
       EXPECT_EQ(demand[1] - demand[0], 100);
     }},
};

// The topic in each language, and what it says of each fact.
struct Topic {
  const char* name;
  std::string source;
  // Picks this language's phrase out of a Fact, so the same loops serve each topic. A further
  // language needs a phrase field in Fact and a row in TOPICS.
  const char* Fact::*says;
};
const Topic TOPICS[] = {
    {"Russian", doctext::DOCUMENT_SOURCES + "/help/13_strategy.txt", &Fact::russian},
    {"English", std::string(BOURSE_SOURCE_DIR) + "/data/en/documents/help/13_strategy.txt",
     &Fact::english},
};

std::string StrategyText(const Topic& topic) {
  const auto topics = doctext::ReadTopics({topic.source});
  return topics.count(13) ? doctext::Joined(topics.at(13)) : std::string();
}

TEST(StrategyFacts, EveryFactTheTopicStatesIsWhatTheModelDoes) {
  for (const Topic& topic : TOPICS) {
    const std::string text = StrategyText(topic);
    // An empty text means the source could not be read or has no topic 13. This ends the whole
    // test, checks included.
    ASSERT_FALSE(text.empty()) << topic.name;
    for (const Fact& fact : FACTS) {
      SCOPED_TRACE(fact.*topic.says);
      EXPECT_NE(text.find(fact.*topic.says), std::string::npos)
          << "the " << topic.name << " topic no longer says this";
    }
  }
  // The checks do not depend on the language, so they run once per fact. An ASSERT that fails in
  // one leaves only that lambda, and the remaining facts still run.
  for (const Fact& fact : FACTS) {
    SCOPED_TRACE(fact.english);
    fact.check();
  }
}

// covered has one flag for each byte of the text, set wherever a phrase occurs; each number is
// then looked up by its first digit. The 5 in "by only 5 %" passes, while a 5 outside the phrases
// fails.
void ExpectEveryNumberInAFact(const std::string& text, const char* Fact::*says) {
  std::vector<bool> covered(text.size(), false);
  for (const Fact& fact : FACTS) {
    const std::string phrase = fact.*says;
    for (size_t at = text.find(phrase); at != std::string::npos; at = text.find(phrase, at + 1)) {
      std::fill(covered.begin() + at, covered.begin() + at + phrase.size(), true);
    }
  }
  for (size_t i = 0; i < text.size(); ++i) {
    // The cast matters because Russian text has bytes above 127, which are negative where char is
    // signed, and isdigit is undefined for those.
    if (!std::isdigit(static_cast<unsigned char>(text[i]))) continue;
    size_t end = i;
    while (end < text.size() &&
           (std::isdigit(static_cast<unsigned char>(text[end])) || text[end] == '.')) {
      ++end;
    }
    const bool key = i > 0 && text[i - 1] == 'F';
    EXPECT_TRUE(key || covered[i]) << "a number no fact checks: " << text.substr(i, end - i);
    i = end;
  }
}

// A number written into the topic without a fact to check it fails here;
// the names of keys (F7, F10) are not numbers.
TEST(StrategyFacts, EveryNumberOfTheTopicIsInAFact) {
  for (const Topic& topic : TOPICS) {
    SCOPED_TRACE(topic.name);
    ExpectEveryNumberInAFact(StrategyText(topic), topic.says);
  }
}

}  // namespace
