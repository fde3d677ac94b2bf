/*
 * Turns a window's rectangle and scroll bar flags into text margins, the whole rows and columns
 * that fit, and the pixel tops of rows.
 */
#include "text/text_area.h"

#include <cmath>

#include "text/text_view.h"

namespace text {

int MarginX(const TextArea& a) {
  return a.hasVScroll ? 22 : 2;
}

int MarginY(const TextArea& a) {
  return a.hasHScroll ? 16 : 2;
}

int VisibleRows(const TextArea& a) {
  // A partial row is dropped: 200 pixels without a bar give 176 / 14 = 12.57, so 12 rows.
  return static_cast<int>(
      std::trunc(static_cast<double>(a.rect.y2 - a.rect.y1 - TEXT_TOP - MarginY(a)) / LINE_HEIGHT));
}

int VisibleColumns(const TextArea& a) {
  return static_cast<int>(
      std::trunc(static_cast<double>(a.rect.x2 - 8 - a.rect.x1 - MarginX(a)) / 8));
}

int RowTop(const TextArea& a, int row) {
  return a.rect.y1 + TEXT_TOP + (row - 1) * LINE_HEIGHT;
}

}  // namespace text
