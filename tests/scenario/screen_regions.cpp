/*
 * Scans rectangles of screenshots pixel by pixel, both edges included, to count a colour or find
 * where two shots part.
 */
#include "tests/scenario/screen_regions.h"

namespace scenario {

int CountColour(const Screenshot& shot, const pc::Rect& r, int colour) {
  int n = 0;
  for (int y = r.y1; y <= r.y2; ++y) {
    for (int x = r.x1; x <= r.x2; ++x) n += shot.at(x, y) == colour;
  }
  return n;
}

bool AllColour(const Screenshot& shot, const pc::Rect& r, int colour) {
  // Inclusive edges need the + 1: WHOLE_SCREEN gives 640 * 350 pixels.
  return CountColour(shot, r, colour) == (r.x2 - r.x1 + 1) * (r.y2 - r.y1 + 1);
}

std::string FirstDifference(const Screenshot& a, const Screenshot& b, const pc::Rect& r) {
  // Rows go first, so the topmost difference is reported, then the leftmost.
  for (int y = r.y1; y <= r.y2; ++y) {
    for (int x = r.x1; x <= r.x2; ++x) {
      if (a.at(x, y) != b.at(x, y)) {
        return std::to_string(x) + "," + std::to_string(y) + " " + std::to_string(a.at(x, y)) +
               "->" + std::to_string(b.at(x, y));
      }
    }
  }
  return {};
}

}  // namespace scenario
