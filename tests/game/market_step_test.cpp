/*
 * Checks the news turn that comes round at periods such as 4, 8 and 12, and the price shocks an
 * event writes for the companies. The MarketStep tests run a record from AtPeriod and look at the
 * turn counter, the topics and the set of used events. The NewsEvent tests call ApplyNewsEvent
 * directly with a known event. Where a shock has a random part, an oracle copied from the
 * generator before the call replays the draws, so the expected values must be worked out in the
 * game's own order of drawing.
 */
#include "game/market_step.h"

#include <gtest/gtest.h>

#include <cmath>

#include "game/random.h"
#include "tests/game/support.h"

namespace {

using game::GameState;
using game::Market;
using game::RandomState;
using game::Real48;

// A game at the start of period `periodCount`, with the news turns before it fired.
GameState AtPeriod(int periodCount) {
  GameState g;
  g.periodCount = static_cast<int16_t>(periodCount);
  g.month = static_cast<int16_t>(periodCount - 1);
  // Turns already behind the player, rounded down: period 8 gives 7 / 4 = 1, so its own turn is
  // still due and raises the count to 2. Period 5 also gives 1, the turn of period 4.
  g.newsCount = static_cast<int16_t>((periodCount - 1) / 4);
  g.newsUnread = true;
  // The sentinel takes a place in the set, so counts of used events run one above the events
  // drawn.
  g.usedEvents.set(game::EVENT_SENTINEL);
  for (int c = 1; c <= 6; ++c) g.company(c).price = 10.0 * c;
  return g;
}

const game::NewsEvent& Event(int number) {
  return *game::FindNewsEvent(number);
}

TEST(MarketStep, OffTurnPeriodsDrawNothing) {
  gametest::FixedClock clock;
  for (int p : {1, 2, 3, 5, 47, 49, 51}) {
    GameState g = AtPeriod(p);
    Market market(clock);
    market.random.seed = 777;
    const game::GameState before = g;
    game::MarketStep(g, market);
    EXPECT_EQ(g, before) << p;
    EXPECT_EQ(market.random.seed, 777u) << p;  // not even reseeded
  }
}

TEST(MarketStep, OneTurnPerPeriod) {
  gametest::FixedClock clock;
  Market market(clock);
  GameState g = AtPeriod(8);
  game::MarketStep(g, market);
  EXPECT_EQ(g.newsCount, 2);
  const int e = g.currentEvent;
  EXPECT_GE(e, game::EVENT_FIRST);
  EXPECT_LE(e, game::EVENT_LAST);
  EXPECT_EQ(g.newsTopic, e);
  EXPECT_EQ(g.lastNewsTopic, e);
  EXPECT_TRUE(g.usedEvents.test(e));
  EXPECT_EQ(g.usedEvents.count(), 2u);

  const game::GameState afterTurn = g;
  // The count has reached 8 / 4 = 2, so the turn is no longer due. Otherwise each further input
  // event in the month would use up another piece of news.
  game::MarketStep(g, market);  // a second input event of the same month
  EXPECT_EQ(g, afterTurn);
}

TEST(MarketStep, MissedTurnsAreNotMadeUp) {
  gametest::FixedClock clock;
  Market market(clock);
  GameState g = AtPeriod(8);
  // At period 8 the turn goes ahead from a count of 1. From 0 it does not, so neither the lost
  // turn nor the present one is made.
  g.newsCount = 0;
  const game::GameState before = g;
  game::MarketStep(g, market);
  EXPECT_EQ(g, before);
}

TEST(MarketStep, ReadNewsPassesTheTurnWithoutAnEvent) {
  gametest::FixedClock clock;
  Market market(clock);
  GameState g = AtPeriod(12);
  // Unread news is what lets an event be drawn. Here the turn is only counted, from 2 to 3, and
  // the topic falls back from 47 to the last one, 17. The used set keeps just the sentinel.
  g.newsUnread = false;
  g.lastNewsTopic = 17;
  g.newsTopic = 47;
  game::MarketStep(g, market);
  EXPECT_EQ(g.newsCount, 3);
  EXPECT_EQ(g.newsTopic, 17);
  EXPECT_EQ(g.usedEvents.count(), 1u);
}

TEST(MarketStep, DrawSkipsUsedEvents) {
  gametest::SteppingClock clock;
  for (int wanted : {10, 25, 46}) {
    Market market(clock);
    GameState g = AtPeriod(4);
    // With a single event left free, the draw must end on it however many used numbers come up
    // first.
    for (int e = game::EVENT_FIRST; e <= game::EVENT_LAST; ++e) {
      if (e != wanted) g.usedEvents.set(e);
    }
    game::MarketStep(g, market);
    EXPECT_EQ(g.currentEvent, wanted);
    EXPECT_EQ(g.usedEvents.count(), 38u);
  }
}

TEST(MarketStep, NoFreeEventEndsTheTurnInsteadOfLooping) {
  gametest::FixedClock clock;
  Market market(clock);
  GameState g = AtPeriod(4);
  // With no event free, a draw repeated until it finds one would never return. The turn must give
  // up and leave currentEvent at 0.
  for (int e = game::EVENT_FIRST; e <= game::EVENT_LAST; ++e) g.usedEvents.set(e);
  game::MarketStep(g, market);
  EXPECT_EQ(g.currentEvent, 0);
}

// Event 13 at period 8, Balls at 10.0: 10/10 + 1, then Random(11)/5, then
// three follow-ups that each grow from the entry before.
TEST(NewsEvent, FirstChangeRandomPartAndFollowUps) {
  GameState g = AtPeriod(8);
  g.company(4).price = 10.0;
  RandomState random{4242};
  // Copied before the call, because ApplyNewsEvent moves the seed of the generator it is given.
  RandomState oracle = random;
  game::ApplyNewsEvent(g, Event(13), random);

  const auto& shock = g.company(4).priceShock;
  const Real48 first = 2.0;
  const Real48 e8 = first + game::Random(oracle, 11) / 5.0;
  EXPECT_EQ(shock[8], e8);
  double before = e8;
  for (int p = 9; p <= 11; ++p) {
    // The bound comes from the previous entry: if Random(11) gave 10, entry 8 is 2 + 10 / 5 = 4,
    // and the next one is drawn from Random(5), 0 to 4.
    const Real48 expected =
        static_cast<double>(game::Random(oracle, game::Trunc(std::fabs(before + 1))));
    EXPECT_EQ(shock[p], expected) << p;
    before = expected;
  }
  EXPECT_EQ(shock[12], 0.0);
  EXPECT_EQ(shock[7], 0.0);
  EXPECT_EQ(random.seed, oracle.seed);  // no other draws
}

// GRotors and Texaco take turns at every step: first changes, random parts,
// then each follow-up offset.
TEST(NewsEvent, Event22InterleavesItsTwoCompanies) {
  GameState g = AtPeriod(4);
  g.company(3).price = 50.0;
  g.company(6).price = 80.0;
  RandomState random = gametest::SeedBefore(0xFFFFFFFFu);  // chance draw "else"
  RandomState oracle = random;
  game::ApplyNewsEvent(g, Event(22), random);

  // The chance draw comes before the others, so the oracle has to spend it too, or the later
  // values would be off by one draw.
  ASSERT_NE(game::Random(oracle, 3), 0);
  Real48 c3 = -1 * 50.0 / 14 + -1;
  Real48 c6 = 1 * 80.0 / 6 + 1;
  c3 = c3 + -1 * game::Random(oracle, 51) / 7.0;
  c6 = c6 + 1 * game::Random(oracle, 81) / 3.0;
  EXPECT_EQ(g.company(3).priceShock[4], c3);
  EXPECT_EQ(g.company(6).priceShock[4], c6);
  for (int p = 5; p <= 7; ++p) {
    // The 1 is added before the sign is dropped, so a fall narrows the range and a rise widens it.
    // From -4.57 the bound is Trunc(3.57) = 3, while from 14.33 it is Trunc(15.33) = 15.
    c3 = -game::Random(oracle, game::Trunc(std::fabs(c3 + 1)));
    c6 = game::Random(oracle, game::Trunc(std::fabs(c6 + 1)));
    EXPECT_EQ(g.company(3).priceShock[p], c3) << p;
    EXPECT_EQ(g.company(6).priceShock[p], c6) << p;
  }
  EXPECT_EQ(g.company(3).priceShock[8], 0.0);
}

TEST(NewsEvent, ChanceFactorZeroChangesNothingButEvent31sFirstChange) {
  for (int number : {12, 19, 21, 22, 24, 31, 32, 41}) {
    GameState g = AtPeriod(4);
    // Shocks are added to what is already there, so a background of 0.75 shows both an overwritten
    // entry and a stray addition.
    for (game::Company& co : g.companies) co.priceShock.fill(0.75);  // earlier news stays
    RandomState random = gametest::SeedBefore(0);                    // chance draw 0
    game::ApplyNewsEvent(g, Event(number), random);
    for (int c = 1; c <= 6; ++c) {
      for (int p = 0; p <= 50; ++p) {
        double expected = 0.75;
        // Company 6 costs 60.0 in AtPeriod, so the first change is -60 / 10 - 1 = -7 and the entry
        // becomes -6.25. The chance factor does not reach this part, only the rest of the event.
        if (number == 31 && c == 6 && p == 4) expected = Real48(0.75 + -1 * 60.0 / 10 + -1);
        ASSERT_EQ(g.company(c).priceShock[p], expected) << number << " " << c << " " << p;
      }
    }
  }
}

TEST(NewsEvent, ChanceDrawPicksTheDirection) {
  struct Case {
    int number;
    uint32_t nextSeed;
    int company;
    int sign;
  } cases[] = {{10, 0, 1, +1},           {10, 0xFFFFFFFFu, 1, -1}, {28, 0, 5, +1},
               {28, 0xFFFFFFFFu, 5, -1}, {12, 0xFFFFFFFFu, 3, +1}, {31, 0xFFFFFFFFu, 6, -1}};
  for (const Case& c : cases) {
    GameState g = AtPeriod(4);
    RandomState random = gametest::SeedBefore(c.nextSeed);
    game::ApplyNewsEvent(g, Event(c.number), random);
    EXPECT_EQ(std::signbit(g.company(c.company).priceShock[4]), c.sign < 0) << c.number;
    // A zero shock would pass the sign test as a rise, so it is ruled out separately.
    EXPECT_NE(g.company(c.company).priceShock[4], 0.0) << c.number;
  }
}

// Below 1.0 the random part is Random(1) = 0, and the follow-ups start from
// Trunc(|first change + 1|).
TEST(NewsEvent, CheapCompany) {
  GameState g = AtPeriod(8);
  g.company(1).price = 0.5;
  RandomState random{99};
  game::ApplyNewsEvent(g, Event(14), random);  // -1, A 10, +g, B 5, last 3
  const auto& shock = g.company(1).priceShock;
  // Only the first change is left: -0.5 / 10 - 1 = -1.05.
  EXPECT_EQ(shock[8], Real48(-1 * 0.5 / 10 + -1));
  for (int p = 9; p <= 11; ++p) EXPECT_EQ(shock[p], 0.0);  // Random(Trunc(0.05)) = 0
}

TEST(NewsEvent, PeriodsPastTheGameAreDropped) {
  {
    GameState g = AtPeriod(48);  // event 33 starts 5 periods on: 53
    RandomState random{1};
    const game::GameState before = g;
    game::ApplyNewsEvent(g, Event(33), random);
    EXPECT_EQ(g, before);
  }
  {
    GameState g = AtPeriod(48);  // event 15 starts at 50, follow-ups would reach 57
    RandomState random{1};
    game::ApplyNewsEvent(g, Event(15), random);
    const auto& shock = g.company(5).priceShock;
    // Period 50 is the last entry that is kept, so the first change lands there and the follow-ups
    // have nowhere to go.
    EXPECT_LT(shock[50], 0.0);
    for (int p = 0; p < 50; ++p) EXPECT_EQ(shock[p], 0.0) << p;
  }
  {
    GameState g = AtPeriod(48);  // event 46: 48, then follow-ups at 49 and 50 only
    g.company(6).price = 400.0;
    RandomState random{5};
    RandomState oracle = random;
    game::ApplyNewsEvent(g, Event(46), random);
    // Three draws: the random part, then the follow-ups at 49 and 50.
    for (int i = 0; i < 3; ++i) game::Random(oracle, 1);
    // The range given to Random does not affect how the seed moves, so Random(1) can stand in for
    // the real draws. A draw made for a dropped period would leave the seeds apart.
    EXPECT_EQ(random.seed, oracle.seed);
  }
}

}  // namespace
