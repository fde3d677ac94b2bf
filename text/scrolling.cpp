/*
 * Scrolls a text window by one line. While the cursor can move within the visible rows, only the
 * highlight moves; at the edge the pixel rows are shifted and the freed row is redrawn. Both ways
 * step cursorLine through the line walk, which leaves the new line in lineBuffer for drawing.
 */
#include "text/scrolling.h"

#include <string_view>

#include "platform/graph.h"
#include "text/text_draw.h"
#include "windows/window_manager.h"

namespace text {
namespace {

// The last company: the list never scrolls past it.
constexpr std::string_view LAST_COMPANY = "Texaco";

void ClearRow(const win::WindowSlot& s, int top) {
  pc::SetFillStyle(pc::SOLID_FILL, 0);
  pc::Bar(s.rect.x1 + 2, top, s.rect.x2 - MarginX(s), top + LINE_HEIGHT - 1);
}

void InvertIfShown(win::WindowId w) {
  if (win::Slot(w).view.cursorHighlight) InvertCursorRow(w);
}

void ThumbIfAny(win::WindowId w) {
  if (win::Slot(w).hasVThumb) PlaceThumb(w);
}

}  // namespace

void ScrollUp(win::WindowId w) {
  win::WindowSlot& s = win::Slot(w);
  if (!s.hasVScroll) return;
  TextView& v = s.view;
  const auto& [x1, y1, x2, y2] = s.rect;
  if (v.cursorRow >= 2) {
    PrevLine(v, v.cursorLine);
    // Inverting twice restores a row, so the old row is inverted before cursorRow changes and the
    // new one after.
    InvertIfShown(w);
    --v.cursorRow;
    InvertIfShown(w);
    ThumbIfAny(w);
    return;
  }
  if (!PrevLine(v, v.cursorLine)) return;
  const int n = VisibleRows(s);
  // The highlight comes off before the copy, or it would travel along with the shifted row.
  InvertIfShown(w);
  --v.topLine;
  CopyRowsDown(w, y1 + TEXT_TOP + (n - 1) * LINE_HEIGHT - 1, y1 + TEXT_TOP,
               y1 + TEXT_TOP + n * LINE_HEIGHT - 1);
  ClearRow(s, y1 + TEXT_TOP);
  DrawTextLine(w, 1, v.lineBuffer);
  InvertIfShown(w);
  if (v.topLine == 1 && v.lineCount <= n) {
    // Nothing is left to scroll.
    pc::SetFillStyle(pc::SOLID_FILL, 0);
    pc::Bar(x2 - 17, y1 + 33, x2 - 1, y2 - 15);
  }
  ThumbIfAny(w);
}

void ScrollDown(win::WindowId w) {
  win::WindowSlot& s = win::Slot(w);
  if (!s.hasVScroll) return;
  TextView& v = s.view;
  const int y1 = s.rect.y1;
  const int cursorLineNumber = v.topLine + v.cursorRow - 1;
  if (y1 + TEXT_TOP + (v.cursorRow + 1) * LINE_HEIGHT <= s.rect.y2 - MarginY(s) &&
      cursorLineNumber < v.lineCount) {
    NextLine(v, v.cursorLine);
    InvertIfShown(w);
    ++v.cursorRow;
    InvertIfShown(w);
    ThumbIfAny(w);
    return;
  }
  if (w == win::WIN_COMPANY_LIST && std::string_view(v.lineBuffer).starts_with(LAST_COMPANY)) {
    return;
  }
  // At the end of the text NextLine overwrites lineBuffer with an empty line; the copy puts back
  // the cursor's line, which the check above reads on the next call.
  const std::string kept = v.lineBuffer;
  if (!NextLine(v, v.cursorLine)) {
    v.lineBuffer = kept;
    return;
  }
  InvertIfShown(w);
  ++v.topLine;
  CopyRowsUp(w, y1 + 36, y1 + TEXT_TOP + v.cursorRow * LINE_HEIGHT - 1, y1 + TEXT_TOP);
  const int top = RowTop(s, v.cursorRow);
  ClearRow(s, top);
  DrawTextLine(w, v.cursorRow, v.lineBuffer);
  InvertIfShown(w);
  ThumbIfAny(w);
}

}  // namespace text
