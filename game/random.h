// The classic 32-bit linear congruential generator, seeded from the time of
// day, so that a game replays exactly from its clock; and the two rounding
// helpers the rules use.
#pragma once

#include <cstdint>

#include "game/clock.h"

namespace game {

// The original keeps one process-wide seed; here its holder is passed in.
struct RandomState {
  uint32_t seed = 0;
};

constexpr void Randomize(RandomState& state, const TimeOfDay& t) {
  state.seed = (static_cast<uint32_t>(t.hours) << 24) + (static_cast<uint32_t>(t.minutes) << 16) +
               (static_cast<uint32_t>(t.seconds) << 8) + static_cast<uint32_t>(t.hundredths);
}

// Uniform in 0..n-1, 0 when n <= 0; every call advances the seed.
constexpr int64_t Random(RandomState& state, int64_t n) {
  state.seed = state.seed * 134775813u + 1u;
  if (n <= 0) return 0;
  return static_cast<int64_t>(
      (static_cast<unsigned __int128>(state.seed) * static_cast<unsigned __int128>(n)) >> 32);
}

// Toward zero. Out-of-range values saturate (no game value comes near), NaN is 0.
int64_t Trunc(double value);
// Nearest integer, halves to the even neighbour.
int64_t NearestInt(double value);

}  // namespace game
