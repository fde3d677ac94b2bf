// What the pointer is over: the current window, a panel button, a window part.
#pragma once

#include "windows/input_state.h"
#include "windows/window_table.h"

namespace win {

// TARGET_WINDOW inside the current window's rect, TARGET_MENU on a panel
// button, else TARGET_NONE. Sets nothing.
InputTarget ClassifyPointer(int x, int y);
// The first panel button containing the point sets menuItem; no hit, no change.
void HitMenuButton(int x, int y);
// The window part of w at the point. Sets nothing.
WindowPart HitWindowPart(WindowId w, int x, int y);

}  // namespace win
