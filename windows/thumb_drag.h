// Dragging the vertical scroll thumb with the mouse: the thumb alone, and a
// text window's text following it.
#pragma once

#include "windows/window_table.h"

namespace win {

// Lets the player drag the vertical thumb (given rectangle) while the left
// button is held; stores its final rows in vThumb.
void DragVThumb(WindowId w, int x1, int y1, int x2, int y2);
// The thumb of text window w dragged, then its text moved to the line the
// thumb stands for and redrawn; nothing when the text fits.
void DragThumb(WindowId w);

}  // namespace win
