// FloodFill: the 4-connected area around the seed, bounded by the border
// colour and the screen edge, painted span by span with the fill style. The
// area is tracked in its own map, because a pattern can paint pixels in the
// colours they had.
#include <cstdint>
#include <vector>

#include "platform/ega.h"
#include "platform/graph.h"
#include "platform/graph_state.h"

namespace pc {

namespace {

struct Seed {
  int x, y;
};

class AreaFill {
 public:
  explicit AreaFill(int border) : border_(border), visited_(SCREEN_WIDTH * SCREEN_HEIGHT, 0) {}

  void Run(int x, int y) {
    seeds_.push_back({x, y});
    while (!seeds_.empty()) {
      const Seed s = seeds_.back();
      seeds_.pop_back();
      if (Open(s.x, s.y)) FillSpanAt(s.x, s.y);
    }
  }

 private:
  bool Open(int x, int y) const {
    return graph::OnScreen(x, y) && !visited_[y * SCREEN_WIDTH + x] &&
           graph::ReadPixel(x, y) != border_;
  }

  // Marks and paints the run through (x, y), then seeds each open run of the
  // rows above and below it.
  void FillSpanAt(int x, int y) {
    int left = x, right = x;
    while (Open(left - 1, y)) --left;
    while (Open(right + 1, y)) ++right;
    for (int i = left; i <= right; ++i) visited_[y * SCREEN_WIDTH + i] = 1;
    graph::FillSpan(y, left, right);
    for (int ny : {y - 1, y + 1}) {
      bool inRun = false;
      for (int i = left; i <= right; ++i) {
        const bool open = Open(i, ny);
        if (open && !inRun) seeds_.push_back({i, ny});
        inRun = open;
      }
    }
  }

  int border_;
  std::vector<uint8_t> visited_;
  std::vector<Seed> seeds_;
};

}  // namespace

void FloodFill(int x, int y, int border) {
  AreaFill(border & 15).Run(x, y);
  graph::EndDrawing();
}

}  // namespace pc
