/*
 * Moves the cursor one line up or down, and scrolls the picture when the cursor has no free row to
 * move to. The text position is advanced first, then the highlight is taken off, the row or top
 * line changed, and the highlight put back. The thumb is placed last, from the new cursor line.
 */
#include "windows/scrolling.h"

#include <string>

#include "platform/graph.h"
#include "text/line_walk.h"
#include "text/row_copy.h"
#include "text/text_line.h"
#include "windows/text_window.h"
#include "windows/window_manager.h"

namespace win {
namespace {

void ClearRow(const text::TextArea& a, int top) {
  pc::SetFillStyle(pc::SOLID_FILL, 0);
  pc::Bar(a.rect.x1 + 2, top, a.rect.x2 - text::MarginX(a), top + text::LINE_HEIGHT - 1);
}

void InvertIfShown(WindowId w) {
  // Inverting twice restores the pixels, so calls come in pairs around a change of row.
  if (Slot(w).view.cursorHighlight) InvertCursorRow(w);
}

void ThumbIfAny(WindowId w) {
  if (Slot(w).hasVThumb) PlaceThumb(w);
}

}  // namespace

void ScrollUp(WindowId w) {
  WindowSlot& s = Slot(w);
  if (!s.hasVScroll) return;
  text::TextView& v = s.view;
  const text::TextArea area = TextAreaOf(s);
  const auto& [x1, y1, x2, y2] = s.rect;
  if (v.cursorRow >= 2) {
    text::PrevLine(v, v.cursorLine);
    InvertIfShown(w);
    --v.cursorRow;
    InvertIfShown(w);
    ThumbIfAny(w);
    return;
  }
  // At the start of the text the function ends here with the screen untouched.
  if (!text::PrevLine(v, v.cursorLine)) return;
  const int n = text::VisibleRows(area);
  const int textTop = y1 + text::TEXT_TOP;
  // The highlight must go before the copy, or the inverted pixels would move down with the row.
  InvertIfShown(w);
  --v.topLine;
  text::CopyRowsDown(area, textTop + (n - 1) * text::LINE_HEIGHT - 1, textTop,
                     textTop + n * text::LINE_HEIGHT - 1);
  ClearRow(area, textTop);
  text::DrawTextLine(area, 1, v.lineBuffer);
  InvertIfShown(w);
  if (v.topLine == 1 && v.lineCount <= n) {
    // Nothing is left to scroll.
    pc::SetFillStyle(pc::SOLID_FILL, 0);
    pc::Bar(x2 - 17, y1 + 33, x2 - 1, y2 - 15);
  }
  ThumbIfAny(w);
}

void ScrollDown(WindowId w) {
  WindowSlot& s = Slot(w);
  if (!s.hasVScroll) return;
  text::TextView& v = s.view;
  const text::TextArea area = TextAreaOf(s);
  const int y1 = s.rect.y1;
  const int cursorLineNumber = CursorLineNumber(v);
  // The cursor moves within the window only if one more row fits above the bottom margin and the
  // text has another line.
  if (y1 + text::TEXT_TOP + (v.cursorRow + 1) * text::LINE_HEIGHT <=
          s.rect.y2 - text::MarginY(area) &&
      cursorLineNumber < v.lineCount) {
    text::NextLine(v, v.cursorLine);
    InvertIfShown(w);
    ++v.cursorRow;
    InvertIfShown(w);
    ThumbIfAny(w);
    return;
  }
  // A scrollStopLine of 0 sets no limit.
  if (v.scrollStopLine != 0 && cursorLineNumber >= v.scrollStopLine) return;
  // Kept so that a failed NextLine leaves the buffer as it was.
  const std::string kept = v.lineBuffer;
  if (!text::NextLine(v, v.cursorLine)) {
    v.lineBuffer = kept;
    return;
  }
  InvertIfShown(w);
  ++v.topLine;
  text::CopyRowsUp(area, y1 + 36, y1 + text::TEXT_TOP + v.cursorRow * text::LINE_HEIGHT - 1,
                   y1 + text::TEXT_TOP);
  // cursorRow does not change: the text moves up beneath it, and the new line is drawn in its row.
  ClearRow(area, text::RowTop(area, v.cursorRow));
  text::DrawTextLine(area, v.cursorRow, v.lineBuffer);
  InvertIfShown(w);
  ThumbIfAny(w);
}

}  // namespace win
