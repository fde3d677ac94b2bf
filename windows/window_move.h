// Moving a window with the mouse or the Scroll Lock arrows.
#pragma once

#include "windows/window_table.h"

namespace win {

// Move limits for the window's rect (shadow excluded) and the keyboard step.
inline constexpr int MOVE_MIN_X = 8;
inline constexpr int MOVE_MIN_Y = 20;
inline constexpr int MOVE_MAX_X = 550;
inline constexpr int MOVE_MAX_Y = 320;
inline constexpr int MOVE_STEP = 4;

void MoveWindowCommand();
void MoveWindow(WindowId w, int minX, int minY, int maxX, int maxY);

}  // namespace win
