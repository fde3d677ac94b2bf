/*
 * Computes the text layout straight from a window slot: the margins its scroll bars leave, the
 * whole rows and columns that fit, and row tops.
 */
#include <cmath>

#include "text/text_draw.h"

namespace text {

int MarginX(const win::WindowSlot& s) {
  return s.hasVScroll ? 22 : 2;
}

int MarginY(const win::WindowSlot& s) {
  return s.hasHScroll ? 16 : 2;
}

int VisibleRows(const win::WindowSlot& s) {
  return static_cast<int>(
      std::trunc(static_cast<double>(s.rect.y2 - s.rect.y1 - TEXT_TOP - MarginY(s)) / LINE_HEIGHT));
}

int VisibleColumns(const win::WindowSlot& s) {
  // With x1 16, x2 514 and a vertical bar, 468 / 8 = 58.5 gives 58 columns.
  return static_cast<int>(
      std::trunc(static_cast<double>(s.rect.x2 - 8 - s.rect.x1 - MarginX(s)) / 8));
}

int RowTop(const win::WindowSlot& s, int row) {
  return s.rect.y1 + TEXT_TOP + (row - 1) * LINE_HEIGHT;
}

}  // namespace text
