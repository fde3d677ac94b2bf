// Drawing a window's frame, its title bar and the scroll thumb.
#pragma once

#include <cstdint>

#include "windows/window_table.h"

namespace win {

// The trough of a vertical scroll bar, one byte per pixel row.
inline constexpr uint8_t TROUGH_PATTERN[8] = {0xAA, 0x55, 0xAA, 0x55, 0xAA, 0x55, 0xAA, 0x55};
// The thumb's highest top, below the window's top edge, and its bottom row
// minus its top row.
inline constexpr int THUMB_TOP = 34;
inline constexpr int THUMB_HEIGHT = 10;

// Cleared inside, border, active title bar, shadow, scroll-bar arrow boxes.
void DrawWindowFrame(WindowId w);
// Stripe colour ACTIVE_STRIPE_COLOUR for the current window, 0 for a covered one.
void DrawTitleBar(WindowId w, int stripeColour);
void DrawThumb(int x1, int y1, int x2, int y2);

}  // namespace win
