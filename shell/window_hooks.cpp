/*
 * Points the window manager's hooks at the shell's functions. The gameOver hook reads the game at
 * each call, so it follows a later ResetShell.
 */
#include "shell/window_hooks.h"

#include "shell/menu_commands.h"
#include "shell/shell_state.h"
#include "shell/trading.h"
#include "shell/window_content.h"
#include "windows/window_manager.h"

namespace shell {

void InstallWindowHooks() {
  win::WindowHooks& hooks = win::Windows().hooks;
  hooks.drawContent = DrawWindowContent;
  hooks.gameOver = [] { return Game().gameOver; };
  hooks.windowClosed = ClearBusyFlagOf;
  hooks.ownsKey = DeskClaimsKey;
}

}  // namespace shell
