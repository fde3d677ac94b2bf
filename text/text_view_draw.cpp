#include <algorithm>

#include "platform/ega.h"
#include "platform/graph.h"
#include "text/scrolling.h"
#include "text/text_draw.h"
#include "windows/adapter_reset.h"
#include "windows/window_manager.h"

namespace text {
namespace {

constexpr uint8_t CHECKERBOARD[8] = {0xAA, 0x55, 0xAA, 0x55, 0xAA, 0x55, 0xAA, 0x55};

void DrawTrough(const win::WindowSlot& s, int rows) {
  const TextView& v = s.view;
  if (v.topLine > 1 || v.lineCount > rows) {
    pc::SetFillPattern(CHECKERBOARD, 15);
    pc::SetFillStyle(pc::USER_FILL, 15);
  } else {
    pc::SetFillStyle(pc::SOLID_FILL, 0);
  }
  pc::Bar(s.rect.x2 - 17, s.rect.y1 + 33, s.rect.x2 - 1, s.rect.y2 - 15);
}

}  // namespace

void InvertCursorRow(win::WindowId w) {
  const win::WindowSlot& s = win::Slot(w);
  const int top = RowTop(s, s.view.cursorRow);
  const int firstColumn = s.rect.x1 / 8 + 1;
  const int lastColumn = (s.rect.x2 - MarginX(s)) / 8 - 1;
  pc::SetMapMask(0x0F);
  for (int y = top; y < top + LINE_HEIGHT; ++y) {
    for (int c = firstColumn; c <= lastColumn; ++c) {
      const uint16_t offset = win::VideoOffset(y, c);
      pc::VideoWrite(pc::SEG_PAGE0, offset,
                     static_cast<uint8_t>(~pc::VideoRead(pc::SEG_PAGE0, offset)));
    }
  }
  win::ResetAdapter();
}

void RedrawTextView(win::WindowId w) {
  win::WindowSlot& s = win::Slot(w);
  TextView& v = s.view;
  v.lineBuffer.clear();
  if (!v.hasContent) return;
  if (s.contentKind != win::CONTENT_LIST && s.contentKind != win::CONTENT_DOCUMENT) return;
  const int n = VisibleRows(s);

  int32_t p = 0;
  v.skipCurrent = false;
  for (int i = 1; i < v.topLine; ++i) NextLine(v, p);
  const int32_t top = p;
  const int rows = std::min(n, v.lineCount - v.topLine + 1);
  for (int r = 1; r <= rows; ++r) {
    NextLine(v, p);
    DrawTextLine(w, r, v.lineBuffer);
  }

  // Bring the cursor back inside the window.
  if (v.cursorRow > n) {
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

  if (v.cursorHighlight) InvertCursorRow(w);
  if (s.hasVScroll) {
    DrawTrough(s, n);
    if (s.hasVThumb) PlaceThumb(w);
  }
}

}  // namespace text
