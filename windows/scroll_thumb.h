// The vertical scroll thumb of a text window: its place, and the drag.
#pragma once

#include "windows/window_table.h"

namespace win {

// Trough and thumb at the cursor line's place; nothing when the text fits.
void PlaceThumb(WindowId w);
// Lines a thumb move from top fromY to top toY stands for (0 without lines).
int ThumbDragSteps(WindowId w, int fromY, int toY);
void DragThumb(WindowId w);

}  // namespace win
