// The ten commands of the panel buttons 1..10 and the keys F1..F10.
#pragma once

namespace shell {

inline constexpr int MENU_COMMAND_COUNT = 10;

// Runs menu command 0..9; any other number does nothing.
void RunMenuCommand(int menuItem);

}  // namespace shell
