#include "game/random.h"

#include <cmath>

namespace game {

namespace {
constexpr double INT64_LIMIT = 9223372036854775807.0;  // 2^63
}

int64_t Trunc(double value) {
  if (std::isnan(value)) return 0;
  if (value >= INT64_LIMIT) return INT64_MAX;
  if (value <= -INT64_LIMIT) return INT64_MIN;
  return static_cast<int64_t>(value);
}

int64_t NearestInt(double value) {
  // The default rounding mode rounds halves to even, as the original did.
  return Trunc(std::nearbyint(value));
}

}  // namespace game
