// The display server connection behind an SDL window, for a host that
// sleeps on it itself (a signal ends poll(), where SDL's own wait would
// carry on waiting).
#pragma once

struct SDL_Window;

namespace host {

// The connection's file descriptor: readable when the display has events
// for the window. -1 when the video driver has none to give (only X11 is
// known here).
int DisplayConnectionFd(SDL_Window* window);

}  // namespace host
