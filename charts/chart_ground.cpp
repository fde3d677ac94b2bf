/*
 * Paints the background and border that a chart is drawn over, and passes 8-byte patterns to the
 * graphics fill state.
 */
#include "charts/chart_ground.h"

#include "platform/graph.h"

namespace charts {

void DrawChartGround(int x1, int y1, int x2, int y2, int backColour) {
  pc::SetFillStyle(pc::SOLID_FILL, backColour);
  pc::Bar(x1, y1, x2, y2);
  pc::SetColor(COLOUR_BORDER);
  pc::Rectangle(x1, y1, x2, y2);
}

void SetChartFill(const FillPattern& pattern, int colour) {
  pc::SetFillPattern(pattern.data(), colour);
}

}  // namespace charts
