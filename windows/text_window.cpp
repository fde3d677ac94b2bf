/*
 * Links a window slot to its text view: it derives the text area from the slot, redraws the view
 * with its scroll bar and relates the cursor line to the thumb's place. RedrawTextView draws text,
 * trough and thumb in that order. PlaceThumb stores the thumb's new top and bottom in the slot,
 * where hit tests and drags read them.
 */
#include "windows/text_window.h"

#include <cmath>

#include "platform/graph.h"
#include "text/text_view_draw.h"
#include "windows/window_frame.h"
#include "windows/window_manager.h"

namespace win {
namespace {

text::TextKind KindOf(uint8_t contentKind) {
  switch (contentKind) {
    case CONTENT_LIST:
      return text::TextKind::Plain;
    case CONTENT_DOCUMENT:
      return text::TextKind::Markup;
    default:
      // None marks a window without a text view; IsTextWindow relies on it.
      return text::TextKind::None;
  }
}

// Patterned while there is more text than rows, else cleared.
void DrawTrough(const WindowSlot& s, int rows) {
  const text::TextView& v = s.view;
  if (v.topLine > 1 || v.lineCount > rows) {
    pc::SetFillPattern(TROUGH_PATTERN, 15);
    pc::SetFillStyle(pc::USER_FILL, 15);
  } else {
    pc::SetFillStyle(pc::SOLID_FILL, 0);
  }
  pc::Bar(s.rect.x2 - 17, s.rect.y1 + 33, s.rect.x2 - 1, s.rect.y2 - 15);
}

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

}  // namespace

bool IsTextWindow(const WindowSlot& s) {
  return KindOf(s.contentKind) != text::TextKind::None;
}

text::TextArea TextAreaOf(const WindowSlot& s) {
  return {s.rect, s.hasVScroll, s.hasHScroll, KindOf(s.contentKind)};
}

void RedrawTextView(WindowId w) {
  WindowSlot& s = Slot(w);
  const text::TextArea area = TextAreaOf(s);
  // If the text was not drawn, or there is no vertical bar, the bar's area is left alone.
  if (!text::RedrawTextView(area, s.view) || !s.hasVScroll) return;
  DrawTrough(s, text::VisibleRows(area));
  if (s.hasVThumb) PlaceThumb(w);
}

int CursorLineNumber(const text::TextView& v) {
  return v.topLine + v.cursorRow - 1;
}

bool TextFits(const WindowSlot& s) {
  // A short text scrolled past its first line does not fit, since lines are hidden above.
  return s.view.topLine <= 1 && s.view.lineCount <= text::VisibleRows(TextAreaOf(s));
}

void PlaceThumb(WindowId w) {
  WindowSlot& s = Slot(w);
  // The lineCount test guards the division in ThumbOffset.
  if (TextFits(s) || s.view.lineCount <= 0) return;
  const auto& [x1, y1, x2, y2] = s.rect;
  const int line = CursorLineNumber(s.view);
  const int offset = ThumbOffset(s, line == 1 ? 0 : line);
  pc::SetFillPattern(TROUGH_PATTERN, 15);
  pc::SetFillStyle(pc::USER_FILL, 0);
  // Repainting the trough wipes out the old thumb before the new one is drawn.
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
  const int p0 = CursorLineNumber(s.view) - 1;
  int k = 0;
  if (fromY < toY) {
    while (k < MAX_DRAG_STEPS && !(base + ThumbOffset(s, p0 + k) > toY)) ++k;
  } else {
    while (k < MAX_DRAG_STEPS && !(base + ThumbOffset(s, p0 - k) < toY)) ++k;
  }
  return k;
}

void InvertCursorRow(WindowId w) {
  const WindowSlot& s = Slot(w);
  text::InvertCursorRow(TextAreaOf(s), s.view);
}

}  // namespace win
