/*
 * Converts between the cursor line and the thumb's place in the trough, and scrolls the text after
 * a drag. DragThumb lets DragVThumb move the thumb, turns the distance into lines with
 * ThumbDragSteps, walks the text that far and redraws. The slot's vThumb carries the place between
 * these steps.
 */
#include "windows/scroll_thumb.h"

#include <cmath>

#include "platform/graph.h"
#include "platform/hidden_pointer.h"
#include "text/line_walk.h"
#include "windows/text_window.h"
#include "windows/thumb_drag.h"
#include "windows/window_frame.h"
#include "windows/window_manager.h"

namespace win {
namespace {

// More steps than any text has lines: a guard for degenerate windows.
constexpr int MAX_DRAG_STEPS = 32767;

int Track(const WindowSlot& s) {
  return s.rect.y2 - s.rect.y1 - 60;
}

// The thumb's offset in the trough for line position p.
int ThumbOffset(const WindowSlot& s, int p) {
  const int32_t product = Track(s) * p;
  return static_cast<int>(std::trunc(static_cast<double>(product) / s.view.lineCount));
}

bool TextFits(const WindowSlot& s) {
  return s.view.topLine <= 1 && s.view.lineCount <= text::VisibleRows(TextAreaOf(s));
}

int CursorLineNumber(const text::TextView& v) {
  return v.topLine + v.cursorRow - 1;
}

}  // namespace

void PlaceThumb(WindowId w) {
  WindowSlot& s = Slot(w);
  if (TextFits(s) || s.view.lineCount <= 0) return;
  const auto& [x1, y1, x2, y2] = s.rect;
  const int line = CursorLineNumber(s.view);
  const int offset = ThumbOffset(s, line == 1 ? 0 : line);
  pc::SetFillPattern(TROUGH_PATTERN, 15);
  pc::SetFillStyle(pc::USER_FILL, 0);
  pc::Bar(x2 - 17, y1 + THUMB_TOP, x2 - 1, y2 - 16);
  const int top = y1 + THUMB_TOP + offset;
  DrawThumb(x2 - 16, top, x2 - 2, top + THUMB_HEIGHT);
  s.vThumb.y1 = static_cast<int16_t>(top);
  s.vThumb.y2 = static_cast<int16_t>(top + THUMB_HEIGHT);
}

int ThumbDragSteps(WindowId w, int fromY, int toY) {
  const WindowSlot& s = Slot(w);
  if (s.view.lineCount <= 0 || fromY == toY) return 0;
  const int base = s.rect.y1 + THUMB_TOP;
  // Counts lines until the computed top passes toY. At 4 pixels a line and p0 = 10 the thumb is at
  // 40; dragged to 50 it tries 40, 44, 48 and 52, so the answer is 3.
  const int p0 = CursorLineNumber(s.view) - 1;
  int k = 0;
  if (fromY < toY) {
    while (k < MAX_DRAG_STEPS && !(base + ThumbOffset(s, p0 + k) > toY)) ++k;
  } else {
    while (k < MAX_DRAG_STEPS && !(base + ThumbOffset(s, p0 - k) < toY)) ++k;
  }
  return k;
}

void DragThumb(WindowId w) {
  WindowSlot& s = Slot(w);
  if (TextFits(s)) return;
  pc::HiddenPointer hidden;
  text::TextView& v = s.view;
  // Copied now because DragVThumb overwrites vThumb.y1.
  const int fromY = s.vThumb.y1;
  DragVThumb(w, s.vThumb.x1, s.vThumb.y1, s.vThumb.x2, s.vThumb.y2);
  const int toY = s.vThumb.y1;
  const int steps = ThumbDragSteps(w, fromY, toY);
  if (toY < fromY) {
    for (int i = 0; i < steps; ++i) {
      text::PrevLine(v, v.cursorLine);
      if (v.topLine == 1) {
        if (v.cursorRow != 1) --v.cursorRow;
      } else {
        --v.topLine;
      }
    }
  } else {
    for (int i = 0; i < steps; ++i) {
      const bool before = CursorLineNumber(v) < v.lineCount;
      text::NextLine(v, v.cursorLine);
      if (before) ++v.topLine;
    }
  }
  const text::TextArea area = TextAreaOf(s);
  pc::SetFillStyle(pc::SOLID_FILL, 0);
  pc::Bar(s.rect.x1 + 2, s.rect.y1 + 20, s.rect.x2 - text::MarginX(area),
          s.rect.y2 - text::MarginY(area));
  RedrawTextView(w);
}

}  // namespace win
