// A screen rectangle, both corners inclusive.
#pragma once

#include <cstdint>

namespace pc {

struct Rect {
  int16_t x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  bool Contains(int x, int y) const { return x1 <= x && x <= x2 && y1 <= y && y <= y2; }
  friend bool operator==(const Rect&, const Rect&) = default;
};

}  // namespace pc
