/*
 * Resets the screen for a chart test and reads back what was drawn. Charts draw on page 0, which
 * At reads; TextAt uses page 1 as scratch for its reference glyphs and makes page 0 active again
 * before comparing, so later drawing lands where the tests look.
 */
#include "support.h"

#include <algorithm>
#include <string>

#include "platform/ega.h"
#include "platform/graph.h"

namespace charts_test {

void ChartTest::SetUp() {
  pc::ResetEga();
  pc::InitGraph();
  pc::SetActivePage(0);
  pc::SetVisualPage(0);
}

int At(int x, int y) {
  return pc::PixelAt(0, x, y);
}

::testing::AssertionResult TextAt(int x, int y, std::string_view text, int colour) {
  // The reference glyphs go to page 1 on a ground of another colour.
  const int ground = colour == 0 ? 1 : 0;
  const int width = 8 * static_cast<int>(text.size());
  pc::SetActivePage(1);
  pc::SetFillStyle(pc::SOLID_FILL, ground);
  pc::Bar(x, y, x + width - 1, y + 7);
  pc::SetColor(colour);
  pc::OutTextXY(x, y, text);
  pc::SetActivePage(0);

  int glyphPixels = 0;
  for (int py = y; py < y + 8; ++py) {
    for (int px = x; px < x + width; ++px) {
      // Ground pixels are skipped, so text matches on whatever background the chart gave it.
      if (pc::PixelAt(1, px, py) != colour) continue;
      ++glyphPixels;
      if (At(px, py) != colour) {
        return ::testing::AssertionFailure()
               << "\"" << text << "\" at (" << x << ", " << y << "): pixel (" << px << ", " << py
               << ") is " << At(px, py) << ", not " << colour;
      }
    }
  }
  // A text of blanks has nothing to compare and would otherwise match any picture.
  if (glyphPixels == 0) return ::testing::AssertionFailure() << "\"" << text << "\" sets no pixel";
  return ::testing::AssertionSuccess();
}

int CountColour(const pc::Rect& r, int colour) {
  int count = 0;
  for (int y = r.y1; y <= r.y2; ++y) {
    for (int x = r.x1; x <= r.x2; ++x) count += At(x, y) == colour;
  }
  return count;
}

game::GameState BlankGame() {
  game::GameState g;
  // The charts' legends print chartName, so it needs a value even in a game that was never
  // started.
  for (game::Company& c : g.companies) c.chartName = c.name;
  return g;
}

}  // namespace charts_test
