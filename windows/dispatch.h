// Turning pointer and keys into the main loop's decisions, and the window
// commands it dispatches: close, move, scroll, thumb and the list pick.
#pragma once

#include <cstdint>

#include "windows/window_table.h"

namespace win {

// Move limits for the window's rect (shadow excluded) and the keyboard step.
inline constexpr int MOVE_MIN_X = 8;
inline constexpr int MOVE_MIN_Y = 20;
inline constexpr int MOVE_MAX_X = 550;
inline constexpr int MOVE_MAX_Y = 320;
inline constexpr int MOVE_STEP = 4;

// Sets keyRead and keyCode from one waiting key; does not wait.
void ReadKeyCode();
// Sets inputTarget, menuItem, windowPart and listPickAction from keyCode.
void MapKey();
// TARGET_WINDOW inside the current window's rect, TARGET_MENU on a panel
// button, else TARGET_NONE. Sets nothing.
uint8_t ClassifyPointer(int x, int y);
// The first panel button containing the point sets menuItem; no hit, no change.
void HitMenuButton(int x, int y);
// The window part of w at the point. Sets nothing.
uint8_t HitWindowPart(WindowId w, int x, int y);

void CloseWindowCommand();
void MoveWindowCommand();
void MoveWindow(WindowId w, int minX, int minY, int maxX, int maxY);
void ScrollUpCommand();
void ScrollDownCommand();
void ThumbCommand();
void ListPickCommand();
// Sets listPickAction and returns the picked line.
int16_t PickListLine(WindowId w, int y);
// Waits for the release and, briefly, a second press; `pressTime` in
// hundredths of a second since midnight.
bool IsSecondClick(uint32_t pressTime);

}  // namespace win
