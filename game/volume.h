// Market volumes are 16-bit. A sum that leaves the range sticks at its bound
// instead of wrapping: a wrapped demand would turn a booming market into an
// empty one at the next close.
#pragma once

#include <cstdint>

namespace game {

inline constexpr int64_t VOLUME_MIN = INT16_MIN;
inline constexpr int64_t VOLUME_MAX = INT16_MAX;

constexpr int16_t SaturateVolume(int64_t value) {
  if (value < VOLUME_MIN) return static_cast<int16_t>(VOLUME_MIN);
  if (value > VOLUME_MAX) return static_cast<int16_t>(VOLUME_MAX);
  return static_cast<int16_t>(value);
}

}  // namespace game
