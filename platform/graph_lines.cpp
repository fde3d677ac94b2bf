// Lines and rectangles: Bresenham, both end points, the style pattern most
// significant bit first from the end the line is drawn from.
#include <cstdlib>
#include <utility>

#include "platform/ega.h"
#include "platform/graph.h"
#include "platform/graph_state.h"

namespace pc {
namespace graph {

namespace {

// A thick line is three parallel lines: stacked vertically when the line is
// more horizontal than vertical, side by side otherwise.
void PlotBrush(int x, int y, int colour, int thickness, bool stackVertically) {
  if (thickness != THICK_WIDTH) {
    Plot(x, y, colour);
  } else if (stackVertically) {
    for (int d = -1; d <= 1; ++d) Plot(x, y + d, colour);
  } else {
    for (int d = -1; d <= 1; ++d) Plot(x + d, y, colour);
  }
}

// Wholly beyond one edge of the screen, thick pixels included.
bool OffScreen(int x1, int y1, int x2, int y2) {
  return (x1 < -1 && x2 < -1) || (y1 < -1 && y2 < -1) || (x1 > SCREEN_WIDTH && x2 > SCREEN_WIDTH) ||
         (y1 > SCREEN_HEIGHT && y2 > SCREEN_HEIGHT);
}

}  // namespace

void DrawLine(int x1, int y1, int x2, int y2, int colour, uint16_t pattern, int thickness) {
  if (OffScreen(x1, y1, x2, y2)) return;
  const int dx = std::abs(x2 - x1), dy = std::abs(y2 - y1);
  const bool stepInX = dx >= dy;
  // Always drawn left to right, or top to bottom when steep, so that a line
  // and its reverse are the same pixels.
  if (stepInX ? x1 > x2 : y1 > y2) {
    std::swap(x1, x2);
    std::swap(y1, y2);
  }
  const bool stackVertically = dx > dy;
  const int major = stepInX ? dx : dy, minor = stepInX ? dy : dx;
  const int minorStep = stepInX ? (y2 >= y1 ? 1 : -1) : (x2 >= x1 ? 1 : -1);
  int x = x1, y = y1;
  int error = 2 * minor - major;
  for (int i = 0; i <= major; ++i) {
    if (pattern & (0x8000 >> (i % 16))) PlotBrush(x, y, colour, thickness, stackVertically);
    if (error > 0) {
      (stepInX ? y : x) += minorStep;
      error -= 2 * major;
    }
    error += 2 * minor;
    (stepInX ? x : y) += 1;
  }
}

}  // namespace graph

void Line(int x1, int y1, int x2, int y2) {
  const graph::GraphState& g = graph::Graph();
  graph::DrawLine(x1, y1, x2, y2, g.colour, g.linePattern, g.thickness);
  graph::EndDrawing();
}

void Rectangle(int x1, int y1, int x2, int y2) {
  const graph::GraphState& g = graph::Graph();
  graph::DrawLine(x1, y1, x2, y1, g.colour, g.linePattern, g.thickness);
  graph::DrawLine(x2, y1, x2, y2, g.colour, g.linePattern, g.thickness);
  graph::DrawLine(x2, y2, x1, y2, g.colour, g.linePattern, g.thickness);
  graph::DrawLine(x1, y2, x1, y1, g.colour, g.linePattern, g.thickness);
  graph::EndDrawing();
}

}  // namespace pc
