// Drawing a window's frame, its title bar, the scroll thumb, and the thumb drag.
#pragma once

#include "windows/window_table.h"

namespace win {

// Cleared inside, border, active title bar, shadow, scroll-bar arrow boxes.
void DrawWindowFrame(WindowId w);
// Stripe colour ACTIVE_STRIPE_COLOUR for the current window, 0 for a covered one.
void DrawTitleBar(WindowId w, int stripeColour);
void DrawThumb(int x1, int y1, int x2, int y2);
// Lets the player drag the vertical thumb (given rectangle) while the left
// button is held; stores its final rows in vThumb.
void DragVThumb(WindowId w, int x1, int y1, int x2, int y2);

}  // namespace win
