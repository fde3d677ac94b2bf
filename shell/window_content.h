// What the shell draws inside a window after the window manager has framed
// it: the window manager's drawContent hook.
#pragma once

#include "windows/window_table.h"

namespace shell {

void DrawWindowContent(win::WindowId w);
// Sets the hook and binds the game record to the window manager.
void BindWindowManager();

}  // namespace shell
