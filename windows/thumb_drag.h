// Dragging the vertical scroll thumb with the mouse.
#pragma once

#include "windows/window_table.h"

namespace win {

// Lets the player drag the vertical thumb (given rectangle) while the left
// button is held; stores its final rows in vThumb.
void DragVThumb(WindowId w, int x1, int y1, int x2, int y2);

}  // namespace win
