// Numbers as the charts print them: the fixed-point form of Pascal's
// Str(v, width, decimals).
#pragma once

#include <string>

namespace charts {

// v with `decimals` decimals, right-aligned in at least `width` characters
// (a longer value is never cut). Rounds half away from zero on the exact
// decimal value; a value that rounds to zero carries no minus sign.
std::string FormatFixed(double v, int width, int decimals);

}  // namespace charts
