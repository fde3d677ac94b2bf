// Graphics start-up: the EGA mode and the mouse driver that goes with it.
#pragma once

#include <cstdint>

namespace res {

// Every event the driver reports: motion, and presses and releases of the
// left, right and middle buttons.
inline constexpr uint16_t MOUSE_ALL_EVENTS = 0x7F;

// The last event the mouse driver reported to the handler StartGraphics
// installs. Nothing in the program decides by it.
struct MouseEvent {
  uint16_t events = 0;
  int buttons = 0;
  int x = 0, y = 0;
};
MouseEvent LastMouseEvent();
// No event recorded, as before the handler is installed.
void ClearLastMouseEvent();

// EGA 640x350 with 16 colours (the result is not examined), the mouse driver
// reset again for the new mode, its range set to the screen and the event
// handler installed.
void StartGraphics();

}  // namespace res
