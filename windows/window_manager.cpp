/*
 * Holds the one WindowManager, built on the first call of Windows(); the other accessors go
 * through it and so share the same slots, stack and hooks.
 */
#include "windows/window_manager.h"

namespace win {

WindowManager& Windows() {
  static WindowManager manager;
  return manager;
}

std::array<WindowSlot, WINDOW_COUNT + 1> NumberedSlots() {
  std::array<WindowSlot, WINDOW_COUNT + 1> slots{};
  for (int w = WIN_FIRST; w <= WIN_LAST; ++w) slots[w].id = static_cast<WindowId>(w);
  return slots;
}

// Assigns in place, so references to the record stay valid.
void ResetWindows() {
  Windows() = WindowManager{};
}

WindowSlot& Slot(WindowId w) {
  return Windows().slots[w];
}

WindowId CurrentWindow() {
  return Windows().stack.currentWindow;
}

void DrawContent(WindowId w) {
  if (Windows().hooks.drawContent) Windows().hooks.drawContent(w);
}

}  // namespace win
