// Pixel checks on screenshots: regions, counts and comparisons.
#pragma once

#include <string>

#include "platform/rect.h"
#include "tests/scenario/headless_run.h"

namespace scenario {

// Pixels of `colour` inside r (inclusive).
int CountColour(const Screenshot& shot, const pc::Rect& r, int colour);
// True when every pixel of r is `colour`.
bool AllColour(const Screenshot& shot, const pc::Rect& r, int colour);
// The first pixel of r where the two shots differ, as "x,y a->b"; empty if none.
std::string FirstDifference(const Screenshot& a, const Screenshot& b, const pc::Rect& r);

inline constexpr pc::Rect WHOLE_SCREEN = {0, 0, 639, 349};

}  // namespace scenario
