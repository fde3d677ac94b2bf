// The mouse driver (interrupt 33h services), optional, as the program uses
// it. The hosts move the pointer and the buttons through
// platform/host_api.h.
#pragma once

#include <cstdint>

#include "platform/mouse_buttons.h"

namespace pc {

inline constexpr uint16_t MOUSE_PRESENT = 0xFFFF;

// Service 0: MOUSE_PRESENT and the button count when a driver is there, else 0.
uint16_t MouseReset(int* buttons = nullptr);
// Services 1 and 2. A flag keeps them from nesting: two shows need one hide.
void MouseShowCursor();
void MouseHideCursor();
bool MouseCursorShown();
// Service 3: position (screen pixels) and button state bits.
void MouseGetState(int& x, int& y, int& buttons);
// Services 5 and 6 for one button: presses/releases since the last call, the
// position of the last one, and the current button state bits.
void MouseGetPress(int button, int& count, int& x, int& y, int& buttons);
void MouseGetRelease(int button, int& count, int& x, int& y, int& buttons);
// Service 0Bh: motion since the last call, in pixels ("mickeys").
void MouseGetMotion(int& dx, int& dy);
// Services 7 and 8.
void MouseSetRange(int minX, int maxX, int minY, int maxY);
// Service 0Ch: called on every mouse event with the event mask and state.
using MouseHandler = void (*)(uint16_t events, int buttons, int x, int y);
void MouseSetEventHandler(uint16_t mask, MouseHandler handler);

}  // namespace pc
