// Scrolling a text view by one row with latched copies, the scroll thumb and
// the thumb drag.
#pragma once

#include "windows/window_table.h"

namespace text {

// Move pixel rows of the window's text area within page 0 (all planes at once).
void CopyRowsDown(win::WindowId w, int fromRow, int toRow, int destRow);
void CopyRowsUp(win::WindowId w, int fromRow, int toRow, int destRow);

void ScrollUp(win::WindowId w);
void ScrollDown(win::WindowId w);
// Trough and thumb at the cursor line's place; nothing when the text fits.
void PlaceThumb(win::WindowId w);
// Lines a thumb move from top fromY to top toY stands for (0 without lines).
int ThumbDragSteps(win::WindowId w, int fromY, int toY);
void DragThumb(win::WindowId w);

}  // namespace text
