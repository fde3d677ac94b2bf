// What the shell draws inside a window after the window manager has framed
// it: the window manager's drawContent hook.
#pragma once

#include "windows/window_table.h"

namespace shell {

void DrawWindowContent(win::WindowId w);

}  // namespace shell
