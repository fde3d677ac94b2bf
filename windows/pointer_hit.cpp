/*
 * Finds what lies under a point by testing rectangles in a fixed order, where the first hit wins.
 * The current window comes before the panel buttons and so covers them. ClassifyPointer gives the
 * target, and the other two functions find the button or the window part.
 */
#include "windows/pointer_hit.h"

#include "windows/window_manager.h"
#include "windows/window_table.h"

namespace win {

InputTarget ClassifyPointer(int x, int y) {
  const WindowId w = CurrentWindow();
  if (w != 0 && Slot(w).rect.Contains(x, y)) return TARGET_WINDOW;
  for (const PanelButton& b : PANEL_BUTTONS) {
    if (b.rect.Contains(x, y)) return TARGET_MENU;
  }
  return TARGET_NONE;
}

void HitMenuButton(int x, int y) {
  for (const PanelButton& b : PANEL_BUTTONS) {
    if (b.rect.Contains(x, y)) {
      Input().menuItem = b.menuItem;
      return;
    }
  }
}

WindowPart HitWindowPart(WindowId w, int x, int y) {
  // This test comes before Slot, which then gets a valid id.
  if (!ValidWindow(w)) return PART_NONE;
  const WindowSlot& s = Slot(w);
  if (s.closeBox.Contains(x, y)) return PART_CLOSE;
  if (s.zoomBox.Contains(x, y)) return PART_ZOOM;
  if (s.dragBar.Contains(x, y)) return PART_MOVE;
  if (s.hasVScroll && s.upBox.Contains(x, y)) return PART_SCROLL_UP;
  if (s.hasVScroll && s.downBox.Contains(x, y)) return PART_SCROLL_DOWN;
  if (s.hasHScroll && s.leftBox.Contains(x, y)) return PART_SCROLL_LEFT;
  if (s.hasHScroll && s.rightBox.Contains(x, y)) return PART_SCROLL_RIGHT;
  if (s.vThumb.Contains(x, y)) return PART_VTHUMB;
  if (s.hThumb.Contains(x, y)) return PART_HTHUMB;
  // With both bars, a rect from (0, 0) to (200, 100) has its inside from (0, 18) to (178, 84).
  const pc::Rect inside = {s.rect.x1, static_cast<int16_t>(s.rect.y1 + 18),
                           static_cast<int16_t>(s.rect.x2 - (s.hasVScroll ? 22 : 2)),
                           static_cast<int16_t>(s.rect.y2 - (s.hasHScroll ? 16 : 2))};
  if (inside.Contains(x, y)) return PART_INSIDE;
  return PART_NONE;
}

}  // namespace win
