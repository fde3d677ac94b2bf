// The rounding the chart formulas use, bounded to screen-coordinate range so
// that a wild value (a negative capital, a zero scale) draws far off the
// screen instead of overflowing.
#pragma once

#include <cmath>
#include <string_view>

#include "charts/chart_style.h"

namespace charts {

// Far enough outside the screen for every drawing, small enough that sums and
// products of a few coordinates stay in int range.
inline constexpr double COORD_LIMIT = 32767.0;

inline int BoundedCoord(double whole) {
  if (std::isnan(whole)) return 0;
  return static_cast<int>(std::fmax(-COORD_LIMIT, std::fmin(COORD_LIMIT, whole)));
}

// Drops the fraction.
inline int TruncCoord(double x) {
  return BoundedCoord(std::trunc(x));
}

// The nearest integer, halves away from zero.
inline int NearestCoord(double x) {
  return BoundedCoord(std::round(x));
}

// Width of a text in the default font.
inline int TextWidth(std::string_view text) {
  return GLYPH_WIDTH * static_cast<int>(text.size());
}

}  // namespace charts
