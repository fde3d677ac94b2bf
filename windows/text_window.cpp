/*
 * Connects a window slot to the text view code: the slot's rectangle, bars and content kind become
 * the text area, and a redraw adds the scroll bar around the text.
 */
#include "windows/text_window.h"

#include "platform/graph.h"
#include "text/text_view_draw.h"
#include "windows/scroll_thumb.h"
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
    // Other content has no text view, and IsTextWindow relies on this value to say so.
    default:
      return text::TextKind::None;
  }
}

// Patterned while there is more text than rows, else cleared.
void DrawTrough(const WindowSlot& s, int rows) {
  const text::TextView& v = s.view;
  // The same kind of test decides whether PlaceThumb draws, so a cleared trough is also left
  // without a thumb.
  if (v.topLine > 1 || v.lineCount > rows) {
    pc::SetFillPattern(TROUGH_PATTERN, 15);
    pc::SetFillStyle(pc::USER_FILL, 15);
  } else {
    pc::SetFillStyle(pc::SOLID_FILL, 0);
  }
  pc::Bar(s.rect.x2 - 17, s.rect.y1 + 33, s.rect.x2 - 1, s.rect.y2 - 15);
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
  // The bar is skipped when the text redraw reports false. Otherwise the trough goes first, since
  // it would paint over the thumb.
  if (!text::RedrawTextView(area, s.view) || !s.hasVScroll) return;
  DrawTrough(s, text::VisibleRows(area));
  if (s.hasVThumb) PlaceThumb(w);
}

void InvertCursorRow(WindowId w) {
  const WindowSlot& s = Slot(w);
  text::InvertCursorRow(TextAreaOf(s), s.view);
}

}  // namespace win
