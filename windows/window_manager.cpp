#include "windows/window_manager.h"

namespace win {

WindowManager& Windows() {
  static WindowManager manager;
  return manager;
}

void ResetWindows() {
  Windows() = WindowManager{};
  ClearWindowSlots(WIN_FIRST, WIN_LAST);
}

WindowSlot& Slot(WindowId w) {
  return Windows().slots[w];
}

WindowId CurrentWindow() {
  return Windows().stack.currentWindow;
}

bool FrozenByGameOver(WindowId w) {
  const WindowHooks& hooks = Windows().hooks;
  return Traits(w).frozenAtGameOver && hooks.gameOver && hooks.gameOver();
}

void DrawContent(WindowId w) {
  if (Windows().hooks.drawContent) Windows().hooks.drawContent(w);
}

}  // namespace win
