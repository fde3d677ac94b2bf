// Bar: the rectangle filled with the fill style, no outline.
#include <utility>

#include "platform/ega.h"
#include "platform/graph.h"
#include "platform/graph_state.h"

namespace pc {

void Bar(int x1, int y1, int x2, int y2) {
  if (x1 > x2) std::swap(x1, x2);
  if (y1 > y2) std::swap(y1, y2);
  if (y1 < 0) y1 = 0;
  if (y2 >= SCREEN_HEIGHT) y2 = SCREEN_HEIGHT - 1;
  for (int y = y1; y <= y2; ++y) graph::FillSpan(y, x1, x2);
  graph::EndDrawing();
}

}  // namespace pc
