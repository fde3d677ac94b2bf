// Apart from the host itself: SDL_syswm.h brings in Xlib and its macros.
#include "hosts/sdl/display_connection.h"

#include <SDL.h>
#include <SDL_syswm.h>

namespace host {

int DisplayConnectionFd(SDL_Window* window) {
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (!window || !SDL_GetWindowWMInfo(window, &info)) return -1;
#if defined(SDL_VIDEO_DRIVER_X11)
  if (info.subsystem == SDL_SYSWM_X11) return ConnectionNumber(info.info.x11.display);
#endif
  return -1;
}

}  // namespace host
