// Scrolling a window's text view by one row: the pixels move with latched
// copies and only the new row is drawn.
#pragma once

#include "windows/window_table.h"

namespace win {

void ScrollUp(WindowId w);
void ScrollDown(WindowId w);

}  // namespace win
