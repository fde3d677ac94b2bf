/*
 * Maps the cursor line to a thumb position in the vertical trough, and a dragged thumb back to
 * line steps. The position stored in the slot when the thumb is drawn is the starting point of the
 * next drag. A drag compares that top with the new one, moves the view by the steps between them,
 * then clears and redraws the text.
 */
#include <cmath>

#include "platform/graph.h"
#include "platform/mouse.h"
#include "text/scrolling.h"
#include "text/text_draw.h"
#include "windows/window_frame.h"
#include "windows/window_manager.h"

namespace text {
namespace {

constexpr uint8_t CHECKERBOARD[8] = {0xAA, 0x55, 0xAA, 0x55, 0xAA, 0x55, 0xAA, 0x55};
constexpr int THUMB_TOP = 34;  // below the window's top edge, at offset 0
constexpr int THUMB_HEIGHT = 10;
// More steps than any text has lines: a guard for degenerate windows.
constexpr int MAX_DRAG_STEPS = 32767;

int Track(const win::WindowSlot& s) {
  return s.rect.y2 - s.rect.y1 - 60;
}

// The thumb's offset in the trough for line position p.
int ThumbOffset(const win::WindowSlot& s, int p) {
  // lineCount must not be 0, which both callers rule out first. With a track of 140 and 50 lines,
  // position 25 gives 3500 / 50 = 70.
  const int32_t product = Track(s) * p;
  return static_cast<int>(std::trunc(static_cast<double>(product) / s.view.lineCount));
}

bool TextFits(const win::WindowSlot& s) {
  return s.view.topLine <= 1 && s.view.lineCount <= VisibleRows(s);
}

int CursorLineNumber(const TextView& v) {
  return v.topLine + v.cursorRow - 1;
}

}  // namespace

void PlaceThumb(win::WindowId w) {
  win::WindowSlot& s = win::Slot(w);
  if (TextFits(s) || s.view.lineCount <= 0) return;
  const auto& [x1, y1, x2, y2] = s.rect;
  const int line = CursorLineNumber(s.view);
  const int offset = ThumbOffset(s, line == 1 ? 0 : line);
  pc::SetFillPattern(CHECKERBOARD, 15);
  pc::SetFillStyle(pc::USER_FILL, 0);
  pc::Bar(x2 - 17, y1 + THUMB_TOP, x2 - 1, y2 - 16);
  const int top = y1 + THUMB_TOP + offset;
  win::DrawThumb(x2 - 16, top, x2 - 2, top + THUMB_HEIGHT);
  s.vThumb.y1 = static_cast<int16_t>(top);
  s.vThumb.y2 = static_cast<int16_t>(top + THUMB_HEIGHT);
}

int ThumbDragSteps(win::WindowId w, int fromY, int toY) {
  const win::WindowSlot& s = win::Slot(w);
  if (s.view.lineCount <= 0 || fromY == toY) return 0;
  const int base = s.rect.y1 + THUMB_TOP;
  const int p0 = CursorLineNumber(s.view) - 1;
  int k = 0;
  if (fromY < toY) {
    while (k < MAX_DRAG_STEPS && !(base + ThumbOffset(s, p0 + k) > toY)) ++k;
  } else {
    while (k < MAX_DRAG_STEPS && !(base + ThumbOffset(s, p0 - k) < toY)) ++k;
  }
  return k;
}

void DragThumb(win::WindowId w) {
  win::WindowSlot& s = win::Slot(w);
  if (TextFits(s)) return;
  pc::MouseHideCursor();
  TextView& v = s.view;
  // Must be read before the drag, which replaces the stored top.
  const int fromY = s.vThumb.y1;
  win::DragVThumb(w, s.vThumb.x1, s.vThumb.y1, s.vThumb.x2, s.vThumb.y2);
  const int toY = s.vThumb.y1;
  const int steps = ThumbDragSteps(w, fromY, toY);
  if (toY < fromY) {
    for (int i = 0; i < steps; ++i) {
      PrevLine(v, v.cursorLine);
      // Upward steps scroll the view first; at topLine 1 they move the cursor row instead, and
      // surplus steps leave it on row 1.
      if (v.topLine == 1) {
        if (v.cursorRow != 1) --v.cursorRow;
      } else {
        --v.topLine;
      }
    }
  } else {
    for (int i = 0; i < steps; ++i) {
      // The cursor row stays fixed while the view scrolls, so this check keeps topLine from
      // carrying the cursor line number past lineCount.
      const bool before = CursorLineNumber(v) < v.lineCount;
      NextLine(v, v.cursorLine);
      if (before) ++v.topLine;
    }
  }
  pc::SetFillStyle(pc::SOLID_FILL, 0);
  pc::Bar(s.rect.x1 + 2, s.rect.y1 + 20, s.rect.x2 - MarginX(s), s.rect.y2 - MarginY(s));
  RedrawTextView(w);
  pc::MouseShowCursor();
}

}  // namespace text
