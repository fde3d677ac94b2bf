// The 37 news events: which company's price each one moves, from which period
// on, in which direction and by how much.
#pragma once

#include <array>

#include "game/game_state.h"

namespace game {

// One company's share of an event.
struct NewsTarget {
  int company = 0;
  int sign = 1;          // times the event's factor g
  double priceDivisor;   // A: first change g x price / A
  double randomDivisor;  // B: random part g x Random(Trunc(price + 1)) / B
};

struct NewsEvent {
  int number;
  // The factor g: without a chance draw (chanceRange 0) it is factorElse;
  // otherwise Random(chanceRange) gives factorIfZero for 0, factorElse else.
  int chanceRange;
  int factorIfZero;
  int factorElse;
  int start;             // offset of the first period changed, from periodCount
  int last;              // last offset of the follow-up changes
  bool addFactor;        // the first change also adds g
  bool firstChangeDown;  // the first change uses -1 whatever g is
  int targetCount;
  std::array<NewsTarget, 2> targets;
};

inline constexpr int NEWS_EVENT_COUNT = EVENT_LAST - EVENT_FIRST + 1;

extern const std::array<NewsEvent, NEWS_EVENT_COUNT> NEWS_EVENTS;

// The event numbered `number`, or nullptr when there is none.
const NewsEvent* FindNewsEvent(int number);

}  // namespace game
