/*
 * Computes the screen rectangles of the order cells and trading buttons, and uses them to invert
 * the current cell. FillTradeHitRects must run before the highlight or a hit test means anything,
 * because the table starts zeroed.
 */
#include "shell/trade_hit_rects.h"

#include "platform/graph.h"
#include "platform/heap.h"
#include "shell/shell_state.h"

namespace shell {

namespace {

// Left and right edges of the three order columns: quantity, price, mode.
struct CellColumn {
  int left, right;
};
constexpr CellColumn CELL_COLUMNS[] = {{220, 282}, {288, 350}, {356, 426}};
constexpr int CELL_TOP = ORDER_ROW_TOP;
constexpr int CELL_BOTTOM = ORDER_ROW_TOP + ROW_TEXT_HEIGHT;

pc::Rect ScreenRect(const pc::Rect& window, int left, int top, int right, int bottom) {
  return {static_cast<int16_t>(window.x1 + left), static_cast<int16_t>(window.y1 + top),
          static_cast<int16_t>(window.x1 + right), static_cast<int16_t>(window.y1 + bottom)};
}

}  // namespace

std::array<pc::Rect, TRADE_HIT_COUNT + 1> TradeHitRects{};

void FillTradeHitRects(const pc::Rect& r) {
  int entry = 1;
  // Columns are the outer loop, so quantity takes entries 1..6, price 7..12 and mode 13..18; the
  // buttons follow from 19.
  for (const CellColumn& column : CELL_COLUMNS) {
    for (int i = 1; i <= game::COMPANY_COUNT; ++i) {
      TradeHitRects[entry++] = ScreenRect(r, column.left, CELL_TOP + ROW_PITCH * i, column.right,
                                          CELL_BOTTOM + ROW_PITCH * i);
    }
  }
  for (const TradeButton& b : TRADE_BUTTONS) {
    TradeHitRects[entry++] = ScreenRect(r, b.left, TRADE_BUTTON_TOP, b.right, TRADE_BUTTON_BOTTOM);
  }
}

void ToggleCellHighlight() {
  const int cell = Game().tradeCursor;
  // A cursor outside the table has no rectangle, so nothing is drawn.
  if (cell < 1 || cell > TRADE_HIT_COUNT) return;
  const pc::Rect& c = TradeHitRects[cell];
  const uint32_t size = pc::ImageSize(c.x1, c.y1, c.x2, c.y2);
  void* image = pc::GetMem(size);
  pc::GetImage(c.x1, c.y1, c.x2, c.y2, image);
  // NOT_PUT writes each pixel back inverted, which is why a second call restores the cell.
  pc::PutImage(c.x1, c.y1, image, pc::NOT_PUT);
  pc::FreeMem(image, size);
}

}  // namespace shell
