// The time of day, as the model receives it. The model never reads a real
// clock: the shell passes one in, tests pass a fixed or a stepping fake.
#pragma once

#include <cstdint>

namespace game {

struct TimeOfDay {
  int hours = 0;
  int minutes = 0;
  int seconds = 0;
  int hundredths = 0;
};

struct GameClock {
  virtual ~GameClock() = default;
  virtual TimeOfDay Now() = 0;
};

// Hundredths of a second since midnight, the unit of GameState::timeNow.
constexpr int32_t HundredthsOfDay(const TimeOfDay& t) {
  return t.hours * 360000 + t.minutes * 6000 + t.seconds * 100 + t.hundredths;
}

}  // namespace game
