// Colours, line, fill and text styles, and the current position. Calls with
// values the library does not know leave the setting as it was.
#include <algorithm>

#include "platform/graph.h"
#include "platform/graph_state.h"

namespace pc {

namespace {
// Indexed by line style; USERBIT_LINE takes the caller's pattern.
constexpr uint16_t LINE_PATTERNS[] = {0xFFFF, 0xCCCC, 0xF878, 0xF8F8};
}  // namespace

void SetColor(int colour) {
  graph::Graph().colour = colour & 15;
  graph::ResetAdapter();
}

int GetColor() {
  return graph::Graph().colour;
}

void SetLineStyle(int style, uint16_t pattern, int thickness) {
  graph::ResetAdapter();
  if (style < SOLID_LINE || style > USERBIT_LINE) return;
  if (thickness != NORM_WIDTH && thickness != THICK_WIDTH) return;
  graph::GraphState& g = graph::Graph();
  g.lineStyle = style;
  g.linePattern = style == USERBIT_LINE ? pattern : LINE_PATTERNS[style];
  g.thickness = thickness;
}

void SetFillStyle(int pattern, int colour) {
  graph::ResetAdapter();
  if (pattern != EMPTY_FILL && pattern != SOLID_FILL && pattern != USER_FILL) return;
  graph::Graph().fillStyle = pattern;
  graph::Graph().fillColour = colour & 15;
}

void SetFillPattern(const uint8_t pattern[8], int colour) {
  graph::GraphState& g = graph::Graph();
  std::copy(pattern, pattern + 8, g.userPattern);
  g.fillStyle = USER_FILL;
  g.fillColour = colour & 15;
  graph::ResetAdapter();
}

void MoveTo(int x, int y) {
  graph::Graph().currentX = x;
  graph::Graph().currentY = y;
  graph::ResetAdapter();
}

void SetTextStyle(int font, int /*direction: horizontal only*/, int charSize) {
  graph::ResetAdapter();
  graph::GraphState& g = graph::Graph();
  if (font < DEFAULT_FONT || font > g.fontCount) return;
  g.font = font;
  g.charSize = std::clamp(charSize, 0, graph::MAX_CHAR_SIZE);
}

void SetUserCharSize(int multX, int divX, int multY, int divY) {
  graph::ResetAdapter();
  if (multX <= 0 || divX <= 0 || multY <= 0 || divY <= 0) return;
  graph::GraphState& g = graph::Graph();
  g.multX = multX;
  g.divX = divX;
  g.multY = multY;
  g.divY = divY;
}

}  // namespace pc
