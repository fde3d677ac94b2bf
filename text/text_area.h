// Where a text view is drawn: a window's rectangle, the scroll bars that
// narrow its text, and how its lines are read. The layout of its rows.
#pragma once

#include <cstdint>

#include "platform/rect.h"

namespace text {

enum class TextKind : uint8_t {
  None,    // the area shows no text view
  Plain,   // every byte is a glyph (lists)
  Markup,  // document lines: colour toggles and hidden stretches
};

struct TextArea {
  pc::Rect rect;
  bool hasVScroll = false;
  bool hasHScroll = false;
  TextKind kind = TextKind::None;
};

int MarginX(const TextArea& area);  // 22 with a vertical bar, else 2
int MarginY(const TextArea& area);  // 16 with a horizontal bar, else 2
int VisibleRows(const TextArea& area);
int VisibleColumns(const TextArea& area);
// Top pixel row of text row `row` (1-based).
int RowTop(const TextArea& area, int row);

}  // namespace text
