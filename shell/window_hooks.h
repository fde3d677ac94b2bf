// What the window manager asks of the program: the content of a window, the
// game being over, a window closed, the keys the order desk reads itself.
#pragma once

namespace shell {

// Installs the window manager's hooks (start-up and the program's reset).
void InstallWindowHooks();

}  // namespace shell
