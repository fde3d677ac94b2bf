/*
 * Draws a news event on every fourth period and spreads its effect over coming price shocks.
 * MarketStep decides whether a turn is due and picks an unused number; ApplyNewsEvent then adds to
 * the priceShock entries. The entry at the current periodCount is the one the next close reads, so
 * news changes no price by itself. Used numbers stay marked, so an event is not drawn twice in a
 * game.
 */
#include "game/market_step.h"

#include <cmath>
#include <span>

namespace game {

namespace {

constexpr int NEWS_PERIOD = 4;

bool AllEventsUsed(const GameState& g) {
  for (int e = EVENT_FIRST; e <= EVENT_LAST; ++e) {
    if (!g.usedEvents.test(e)) return false;
  }
  return true;
}

// The sentinel is marked used, which gets the loop started; it ends at the first free number in
// 10..46.
int DrawEvent(GameState& g, RandomState& random) {
  int e = EVENT_SENTINEL;
  while (g.usedEvents.test(e)) e = static_cast<int>(Random(random, NEWS_EVENT_COUNT)) + EVENT_FIRST;
  return e;
}

int DrawFactor(const NewsEvent& event, RandomState& random) {
  if (event.chanceRange == 0) return event.factorElse;
  return Random(random, event.chanceRange) == 0 ? event.factorIfZero : event.factorElse;
}

}  // namespace

void ApplyNewsEvent(GameState& g, const NewsEvent& event, RandomState& random) {
  const int p = g.periodCount;
  const int g0 = DrawFactor(event, random);
  const int first = p + event.start;
  const auto targets = std::span(event.targets.data(), event.targetCount);

  if (first <= GAME_LENGTH) {
    for (const NewsTarget& t : targets) {
      Company& company = g.company(t.company);
      const int f = event.firstChangeDown ? -1 : g0 * t.sign;
      // At price 20 with divisor 10 and factor +1 the change is 2, or 3 when addFactor is set.
      double value = company.priceShock[first] + f * company.price / t.priceDivisor;
      if (event.addFactor) value = value + f;
      company.priceShock[first] = value;
    }
    for (const NewsTarget& t : targets) {
      Company& company = g.company(t.company);
      // The random part takes the factor's direction; a factor of 0 leaves the entry as it was.
      const int64_t step = g0 * t.sign * Random(random, Trunc(company.price + 1));
      company.priceShock[first] = company.priceShock[first] + step / t.randomDivisor;
    }
  }
  // Each follow-up grows from the entry before it, as that entry now stands.
  for (int j = event.start + 1; j <= event.last && p + j <= GAME_LENGTH; ++j) {
    for (const NewsTarget& t : targets) {
      auto& shock = g.company(t.company).priceShock;
      // After an entry of 3 the step is drawn from 0..3 and then signed.
      const int64_t step = g0 * t.sign * Random(random, Trunc(std::fabs(shock[p + j - 1] + 1)));
      shock[p + j] = shock[p + j] + step;
    }
  }
}

void MarketStep(GameState& g, Market& market) {
  if (g.periodCount % NEWS_PERIOD != 0) return;
  Reseed(market);
  g.newsCount += 1;
  // Limits each turn to one pass: at period 4 the first call counts to 1 and goes on, while the
  // next reaches 2, takes it back and leaves.
  if (g.newsCount != g.periodCount / NEWS_PERIOD) {
    g.newsCount -= 1;
    return;
  }
  if (!g.newsUnread) {
    g.newsTopic = g.lastNewsTopic;
    return;
  }
  // A record that lost its sentinel or every free number gets no event
  // rather than an endless draw.
  if (!g.usedEvents.test(EVENT_SENTINEL) || AllEventsUsed(g)) return;

  const int e = DrawEvent(g, market.random);
  g.newsTopic = static_cast<int16_t>(e);
  g.lastNewsTopic = static_cast<int16_t>(e);
  g.usedEvents.set(e);
  g.currentEvent = static_cast<int16_t>(e);
  ApplyNewsEvent(g, *FindNewsEvent(e), market.random);
}

}  // namespace game
