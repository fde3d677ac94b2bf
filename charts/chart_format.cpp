#include "charts/chart_format.h"

#include <cmath>
#include <cstdio>

namespace charts {

namespace {

// Enough decimals that the printed digits are the exact value's for every
// magnitude whose rounding can matter, so the rounding digit is read right.
constexpr int EXACT_DECIMALS = 40;

// Adds one unit in the last place of a string of digits (and at most one '.').
void RoundUpLastDigit(std::string& digits) {
  for (int i = static_cast<int>(digits.size()) - 1; i >= 0; --i) {
    if (digits[i] == '.') continue;
    if (digits[i] != '9') {
      ++digits[i];
      return;
    }
    digits[i] = '0';
  }
  digits.insert(digits.begin(), '1');
}

}  // namespace

std::string FormatFixed(double v, int width, int decimals) {
  if (decimals < 0) decimals = 0;
  std::string text;
  if (!std::isfinite(v)) {
    text = std::isnan(v) ? "NAN" : (v < 0 ? "-INF" : "INF");
  } else {
    // The largest double has 309 digits before the point.
    char buffer[400];
    std::snprintf(buffer, sizeof buffer, "%.*f", EXACT_DECIMALS, std::fabs(v));
    const std::string exact = buffer;

    const size_t point = exact.find('.');
    const size_t keep = decimals == 0 ? point : point + 1 + static_cast<size_t>(decimals);
    const char next = exact[decimals == 0 ? point + 1 : keep];
    text = exact.substr(0, keep);
    if (next >= '5') RoundUpLastDigit(text);
    if (std::signbit(v) && text.find_first_not_of("0.") != std::string::npos) {
      text.insert(text.begin(), '-');
    }
  }
  if (static_cast<int>(text.size()) < width) text.insert(0, width - text.size(), ' ');
  return text;
}

}  // namespace charts
