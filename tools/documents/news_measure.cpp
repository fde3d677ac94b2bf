#include "tools/documents/news_measure.h"

#include <array>
#include <random>

#include "game/calendar_state.h"
#include "game/market_step.h"
#include "game/month_close.h"
#include "game/new_game.h"
#include "game/news_events.h"
#include "tests/support/game_play.h"

namespace docs {

namespace {

// News turns fall on every fourth period.
constexpr int NEWS_PERIOD = 4;

// The time of day the model reads, drawn afresh before every step: a player's
// clock reads differently at each close and each news turn, but the same all
// through one close.
struct SetClock : game::GameClock {
  game::TimeOfDay Now() override { return time; }
  game::TimeOfDay time;
};

using Times = std::mt19937;

void NextTime(SetClock& clock, Times& times) {
  const uint32_t t = times() % (24 * 360000);
  clock.time = {static_cast<int>(t / 360000), static_cast<int>(t / 6000 % 60),
                static_cast<int>(t / 100 % 60), static_cast<int>(t % 100)};
}

// A player who only holds: the market moves on its own.
void Close(game::GameState& g, game::Market& market, SetClock& clock, Times& times) {
  game::QuietMonthCloseUi ui;
  gameplay::ConfirmOrders(g);
  NextTime(clock, times);
  game::MonthClose(g, market, ui);
  gameplay::NewYearTick(g);
}

double LastPrice(const game::GameState& g, int company) {
  return g.company(company).priceWindow[game::NewestPriceSlot(g)];
}

double PerCent(double after, double before) {
  return (after / before - 1) * 100;
}

// The factor g the event will draw first from `random`.
int DrawnFactor(const game::NewsEvent& event, game::RandomState random) {
  if (event.chanceRange == 0) return event.factorElse;
  return game::Random(random, event.chanceRange) == 0 ? event.factorIfZero : event.factorElse;
}

// The event set off on a copy of the game at its news turn, followed through
// its window of closes.
void SetOff(const game::NewsEvent& event, game::GameState g, Times times, SetClock& clock,
            game::Market& market, std::vector<Observation>& out) {
  NextTime(clock, times);
  game::Reseed(market);
  const int factor = DrawnFactor(event, market.random);
  std::array<Observation, 2> seen;
  std::array<double, 2> startPrice{};
  std::array<bool, 2> acting{};
  for (int k = 0; k < event.targetCount; ++k) {
    const game::NewsTarget& t = event.targets[k];
    seen[k].event = event.number;
    seen[k].company = t.company;
    seen[k].outcome = factor * t.sign;
    seen[k].direction = event.firstChangeDown ? OUTCOME_FALL : seen[k].outcome;
    seen[k].price = g.company(t.company).price;
  }
  game::ApplyNewsEvent(g, event, market.random);

  std::array<bool, 2> going = {true, true};
  for (int j = 0; j <= event.last; ++j) {
    std::array<double, 2> before{};
    for (int k = 0; k < event.targetCount; ++k) {
      const int c = event.targets[k].company;
      before[k] = LastPrice(g, c);
      acting[k] = j >= event.start && g.company(c).priceShock[g.periodCount] != 0.0;
    }
    Close(g, market, clock, times);
    if (j < event.start) continue;
    for (int k = 0; k < event.targetCount; ++k) {
      const double after = LastPrice(g, event.targets[k].company);
      if (j == event.start) {
        seen[k].first = PerCent(after, before[k]);
        startPrice[k] = before[k];
      }
      going[k] = going[k] && acting[k];
      if (!going[k]) continue;
      seen[k].felt += 1;
      seen[k].total = PerCent(after, startPrice[k]);
    }
  }
  for (int k = 0; k < event.targetCount; ++k) out.push_back(seen[k]);
}

void PlayGame(uint32_t seed, Measurement& m) {
  Times times(seed);
  SetClock clock;
  game::Market market(clock);
  game::GameState g;
  NextTime(clock, times);
  game::NewGame(g, market);
  NextTime(clock, times);
  game::StartMarket(g, market);
  game::AdvanceCalendarMonth(g);
  game::AdvanceCalendarYear(g);
  // No news breaks but the one set off.
  for (int e = game::EVENT_FIRST; e <= game::EVENT_LAST; ++e) g.usedEvents.set(e);

  while (g.month < game::GAME_LENGTH) {
    if (g.periodCount % NEWS_PERIOD == 0) {
      for (const game::NewsEvent& event : game::NEWS_EVENTS) {
        if (g.periodCount + event.last > game::GAME_LENGTH) continue;
        SetOff(event, g, times, clock, market, m.observations);
      }
    }
    NextTime(clock, times);
    game::MarketStep(g, market);
    std::array<double, game::COMPANY_COUNT> before{};
    for (int c = 1; c <= game::COMPANY_COUNT; ++c) before[c - 1] = LastPrice(g, c);
    Close(g, market, clock, times);
    for (int c = 1; c <= game::COMPANY_COUNT; ++c) {
      m.quiet.push_back({before[c - 1], PerCent(LastPrice(g, c), before[c - 1])});
    }
  }
}

}  // namespace

Measurement Measure(const MeasureOptions& options) {
  Measurement m;
  for (int i = 0; i < options.games; ++i) PlayGame(options.firstSeed + i, m);
  return m;
}

}  // namespace docs
