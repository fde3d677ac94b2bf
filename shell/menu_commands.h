// The ten commands of the panel buttons 1..10 and the keys F1..F10.
#pragma once

#include "windows/window_table.h"

namespace shell {

inline constexpr int MENU_COMMAND_COUNT = 10;

// Runs menu command 0..9; any other number does nothing.
void RunMenuCommand(int menuItem);
// Window w has closed: the busy flag that goes with it is cleared, so its
// command may open it again (the window manager's windowClosed hook).
void ClearBusyFlagOf(win::WindowId w);

}  // namespace shell
