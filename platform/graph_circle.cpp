// Circle: a midpoint ellipse whose vertical radius is corrected for the EGA
// pixel's aspect, outlined in the current colour and line thickness (the line
// style pattern does not apply).
#include <cstdint>

#include "platform/graph.h"
#include "platform/graph_state.h"

namespace pc {

namespace {

constexpr int ASPECT_X = 7750;
constexpr int ASPECT_Y = 10000;

struct Outline {
  int cx, cy, colour, thickness;

  // One point in each quadrant; a thick outline is three pixels across the
  // curve, stacked vertically where it runs flatter than 45 degrees.
  void Plot4(int x, int y, bool flat) const {
    for (int sx : {-1, 1}) {
      for (int sy : {-1, 1}) Brush(cx + sx * x, cy + sy * y, flat);
    }
  }
  void Brush(int x, int y, bool flat) const {
    if (thickness != THICK_WIDTH) {
      graph::Plot(x, y, colour);
      return;
    }
    for (int d = -1; d <= 1; ++d) graph::Plot(flat ? x : x + d, flat ? y + d : y, colour);
  }
};

// The integer midpoint algorithm in two regions, all terms scaled by 4 so
// that the half-pixel midpoints stay exact.
void DrawEllipse(const Outline& o, int64_t rx, int64_t ry) {
  const int64_t rx2 = rx * rx, ry2 = ry * ry;
  int64_t x = 0, y = ry;
  int64_t d = 4 * ry2 - 4 * rx2 * ry + rx2;
  while (ry2 * x < rx2 * y) {
    o.Plot4(int(x), int(y), true);
    if (d >= 0) {
      --y;
      d -= 8 * rx2 * y;
    }
    ++x;
    d += 8 * ry2 * x + 4 * ry2;
  }
  d = ry2 * (2 * x + 1) * (2 * x + 1) + 4 * rx2 * (y - 1) * (y - 1) - 4 * rx2 * ry2;
  while (y >= 0) {
    o.Plot4(int(x), int(y), false);
    if (d <= 0) {
      ++x;
      d += 8 * ry2 * x;
    }
    --y;
    d += 4 * rx2 - 8 * rx2 * y;
  }
}

}  // namespace

void Circle(int x, int y, int radius) {
  if (radius >= 0) {
    const graph::GraphState& g = graph::Graph();
    const Outline outline{x, y, g.colour, g.thickness};
    // The vertical radius to the nearest pixel.
    const int64_t ry = (int64_t{radius} * ASPECT_X * 2 + ASPECT_Y) / (2 * ASPECT_Y);
    DrawEllipse(outline, radius, ry);
  }
  graph::EndDrawing();
}

}  // namespace pc
