// The ten commands of the panel buttons 1..10 and the keys F1..F10.
#pragma once

#include <array>

#include "windows/window_table.h"

namespace shell {

inline constexpr int MENU_COMMAND_COUNT = 10;
// The windows with a busy flag: those of commands 0..5, and WIN_OFFERS.
inline constexpr int BUSY_FLAG_COUNT = 7;

// Runs menu command 0..9; any other number does nothing.
void RunMenuCommand(int menuItem);
// Window w has closed: the busy flag that goes with it is cleared, so its
// command may open it again (the window manager's windowClosed hook).
void ClearBusyFlagOf(win::WindowId w);
// The busy flags in the order of the commands that test them.
std::array<bool, BUSY_FLAG_COUNT> BusyFlags();

}  // namespace shell
