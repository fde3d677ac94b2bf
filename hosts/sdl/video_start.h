// SDL's video started on a driver that shows a window somewhere, or a plain
// reason why there is none.
#pragma once

#include <string_view>

namespace host {

// Drivers that draw to no screen: SDL falls back to them when it finds no
// display, and the game would run unseen. Used only when SDL_VIDEODRIVER
// names them (the tests).
bool WindowlessVideoDriver(std::string_view name);

// Starts SDL's video: on the driver SDL_VIDEODRIVER names, else on the first
// of SDL's drivers with a screen that starts. Throws std::runtime_error with
// one line (the drivers tried, DISPLAY not set) when none does; it takes
// well under a second.
void StartVideo();

}  // namespace host
