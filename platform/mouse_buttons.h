// The mouse buttons, as the driver's services and the hosts name them.
#pragma once

namespace pc {

inline constexpr int MOUSE_LEFT = 0;
inline constexpr int MOUSE_RIGHT = 1;
inline constexpr int MOUSE_LEFT_DOWN = 1;  // button state bits
inline constexpr int MOUSE_RIGHT_DOWN = 2;

}  // namespace pc
