// What the window manager asks of the program: the content of a window, the
// game being over, a window closed.
#pragma once

namespace shell {

// Installs the window manager's hooks (start-up and ResetShell).
void InstallWindowHooks();

}  // namespace shell
