/*
 * Redraws a text view from its first visible line and then repairs the cursor state. The walk
 * always starts at the beginning of the text, since only line numbers, not offsets, say where the
 * view's top lies. The cursor row is inverted last, over the finished text.
 */
#include "text/text_view_draw.h"

#include <algorithm>

#include "platform/ega.h"
#include "text/adapter_reset.h"
#include "text/line_walk.h"
#include "text/text_line.h"

namespace text {

void InvertCursorRow(const TextArea& area, const TextView& view) {
  const int top = RowTop(area, view.cursorRow);
  const int firstColumn = area.rect.x1 / 8 + 1;
  const int lastColumn = (area.rect.x2 - MarginX(area)) / 8 - 1;
  pc::SetMapMask(0x0F);
  for (int y = top; y < top + LINE_HEIGHT; ++y) {
    for (int c = firstColumn; c <= lastColumn; ++c) {
      // The single byte read back goes, complemented, into all four planes.
      const uint16_t offset = VideoOffset(y, c);
      pc::VideoWrite(pc::SEG_PAGE0, offset,
                     static_cast<uint8_t>(~pc::VideoRead(pc::SEG_PAGE0, offset)));
    }
  }
  ResetAdapter();
}

bool RedrawTextView(const TextArea& area, TextView& v) {
  v.lineBuffer.clear();
  if (!v.hasContent || area.kind == TextKind::None) return false;
  const int n = VisibleRows(area);

  int32_t p = 0;
  v.skipCurrent = false;
  for (int i = 1; i < v.topLine; ++i) NextLine(v, p);
  const int32_t top = p;
  const int rows = std::min(n, v.lineCount - v.topLine + 1);
  for (int r = 1; r <= rows; ++r) {
    NextLine(v, p);
    DrawTextLine(area, r, v.lineBuffer);
  }

  // Bring the cursor back inside the window.
  if (v.cursorRow > n) {
    // With 10 visible rows and cursorRow 12, two steps back leave both the row and the cursorLine
    // offset on row 10.
    while (v.cursorRow > n) {
      --v.cursorRow;
      PrevLine(v, v.cursorLine);
    }
  } else if (v.cursorRow == 0) {
    v.cursorRow = 1;
    v.skipCurrent = false;
    NextLine(v, v.cursorLine);
  } else {
    int32_t q = top;
    v.skipCurrent = false;
    const int steps = v.topLine > 1 ? v.cursorRow + 1 : v.cursorRow;
    for (int i = 0; i < steps; ++i) NextLine(v, q);
  }

  if (v.cursorHighlight) InvertCursorRow(area, v);
  return true;
}

}  // namespace text
