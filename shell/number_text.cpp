/*
 * Formats numbers and draws text at window-relative positions for the board panels. Integers are
 * aligned by moving their start to the right, not by padding with spaces, while fixed-point text
 * gets its width from the formatter. The drawing calls all end in the plain DrawPanelText, which
 * adds the window's corner and sets the colour.
 */
#include "shell/number_text.h"

#include <algorithm>
#include <array>

#include "charts/chart_format.h"
#include "platform/default_font8x8.h"
#include "platform/graph.h"

namespace shell {

namespace {

// (limit, offset): a value below the limit starts `offset` pixels into its
// six-character column; negative values take the first row.
struct IntegerColumnStep {
  int32_t below;
  int offset;
};
// Limits must ascend, since the first match wins. 345 stops at 1000 and gets 24, three blank
// characters of 8 pixels.
constexpr std::array<IntegerColumnStep, 6> INTEGER_OFFSETS = {
    {{10, 40}, {100, 32}, {1000, 24}, {10000, 16}, {100000, 8}, {INT32_MAX, 0}}};

}  // namespace

int IntegerOffset(int32_t value) {
  for (const IntegerColumnStep& step : INTEGER_OFFSETS) {
    if (value < step.below) return step.offset;
  }
  return 0;
}

std::string IntegerText(int32_t value) {
  return std::to_string(value);
}

std::string FixedText(double value, int width, int decimals) {
  return charts::FormatFixed(value, width, decimals);
}

void DrawPanelText(const pc::Rect& window, int x, int y, const std::string& cp866, int colour) {
  pc::SetColor(colour);
  pc::OutTextXY(window.x1 + x, window.y1 + y, cp866);
}

void DrawPanelText(const pc::Rect& window, int x, int y, const std::string& cp866, int colour,
                   int limit) {
  // From x 7 to limit 100 there is room for 93 / 8 = 11 characters. Without the floor at 0, an x
  // past the limit would become a huge size_t and the whole text would be drawn.
  const int room = std::max(0, (limit - x) / pc::DEFAULT_FONT_COLUMNS);
  DrawPanelText(window, x, y, cp866.substr(0, static_cast<size_t>(room)), colour);
}

void DrawPanelInteger(const pc::Rect& window, int x, int y, int32_t value, int colour) {
  DrawPanelText(window, x + IntegerOffset(value), y, IntegerText(value), colour);
}

}  // namespace shell
