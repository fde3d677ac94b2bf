// Making a window current and closing it again: the stack, the open mark and
// the lit panel buttons.
#pragma once

#include "windows/window_table.h"

namespace win {

// Push w, make it current, mark it open, light its panel button.
void ActivateWindow(WindowId w);
// Mark closed, unlight the button, tell hooks.windowClosed. The caller pops
// the stack.
void DeactivateWindow(WindowId w);
// The whole close of the top window; a chart window that becomes current is
// redrawn, and the new current window's title bar drawn active.
void CloseCurrentWindow();
// The top window's screen restored, the window deactivated and popped; the
// window below is left as it is and the pointer is not touched. Nothing with
// the stack empty.
void CloseWithoutRedraw();

}  // namespace win
