/*
 * Draws one line of a text view into its row, cut to the width of the area. Plain lines go to the
 * font in one piece, while markup lines are walked byte by byte, switching the plane mask as
 * colour spans open and close. The open span is shared state that callers can query and clear, and
 * the walk closes it at the end of each line.
 */
#include "text/text_line.h"

#include <algorithm>
#include <array>

#include "platform/ega.h"
#include "text/adapter_reset.h"
#include "text/bitmap_font.h"
#include "text/text_view.h"

namespace text {
namespace {

bool spanOpen = false;

// The plane mask of each colour toggle byte; 0 for bytes that are none.
constexpr std::array<uint8_t, 8> TOGGLE_COLOUR = {0, 7, 14, 12, 0, 14, 5, 1};

uint8_t ToggleColour(uint8_t c) {
  return c < TOGGLE_COLOUR.size() ? TOGGLE_COLOUR[c] : 0;
}

bool EndsHiding(uint8_t c) {
  return c == MARK_COLOUR_14_B || c == MARK_COLOUR_5 || c == MARK_COLOUR_1;
}

bool TakesNoCell(uint8_t c) {
  return c == MARK_NULL || c == CHAR_LF || c == MARK_BLANK;
}

// A toggle inside an open span closes it whatever its colour: 1 opens colour 7, and a following 2
// ends that span instead of starting colour 14.
void ToggleSpan(uint8_t colour) {
  if (!spanOpen) {
    spanOpen = true;
    pc::SetMapMask(colour);
  } else {
    pc::SetMapMask(0);
    ResetAdapter();
    spanOpen = false;
  }
}

// Walks a marked-up line: toggles and hidden stretches take no width, so the
// budget grows by each of them.
void DrawMarkedUp(std::string_view s, int budget, int column, int y) {
  const int length = static_cast<int>(s.size());
  pc::SetMapMask(0x0F);
  for (int i = 0; i < budget && i < length; ++i) {
    const uint8_t c = static_cast<uint8_t>(s[i]);
    if (const uint8_t colour = ToggleColour(c)) {
      ++budget;
      ToggleSpan(colour);
    } else if (c == MARK_HIDE) {
      ++budget;
      // Stops before the ending byte, so the main loop still handles it as a toggle. For 4 'a' 'b'
      // 5 the budget grows by three here and by one more at the 5.
      while (i + 1 < length && !EndsHiding(static_cast<uint8_t>(s[i + 1]))) {
        ++i;
        ++budget;
      }
    } else if (TakesNoCell(c)) {
      // counts against the width
    } else if (c == CHAR_CR) {
      break;
    } else {
      DrawFontText(column++, y, s.substr(i, 1));
    }
  }
  ResetAdapter();
  spanOpen = false;
}

}  // namespace

bool ColourSpanOpen() {
  return spanOpen;
}

void ClearColourSpan() {
  spanOpen = false;
}

void DrawTextLine(const TextArea& area, int row, std::string_view line) {
  const std::string_view body = line.substr(0, line.size() >= 2 ? line.size() - 2 : 0);
  // Negative in a very narrow area: the markup loop then draws nothing, and the plain branch
  // clamps it to 0 before it becomes an unsigned length.
  const int budget = std::min(static_cast<int>(body.size()), VisibleColumns(area));
  const int y = RowTop(area, row);
  if (y > area.rect.y2 - MarginY(area)) return;
  const int column = area.rect.x1 / 8 + 2;
  if (area.kind != TextKind::Markup) {
    pc::SetMapMask(0x0F);
    DrawFontText(column, y, body.substr(0, std::max(budget, 0)));
    ResetAdapter();
    return;
  }
  DrawMarkedUp(body, budget, column, y);
}

}  // namespace text
