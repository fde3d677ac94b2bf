// The size of the screen in pixels, the same for the program and the hosts.
#pragma once

namespace pc {

inline constexpr int SCREEN_WIDTH = 640;
inline constexpr int SCREEN_HEIGHT = 350;

}  // namespace pc
