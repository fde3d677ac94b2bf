/*
 * Brings up SDL's video on one driver at a time until one starts. StartVideo tries a non-empty
 * SDL_VIDEODRIVER alone; otherwise it walks SDL's drivers in SDL's order, passing over the
 * windowless ones and a Wayland that cannot be reached. When nothing starts, NoDisplay words the
 * exception from the environment and the names tried.
 */
#include "hosts/sdl/video_start.h"

#include <SDL.h>

#include <cstdlib>
#include <stdexcept>
#include <string>

namespace host {
namespace {

inline constexpr std::string_view WINDOWLESS_DRIVERS[] = {"offscreen", "dummy", "evdev"};

// Unset and empty variables look the same to the callers.
std::string Variable(const char* name) {
  const char* value = std::getenv(name);
  return value ? value : "";
}

// With neither WAYLAND_DISPLAY nor XDG_RUNTIME_DIR no Wayland socket can be
// found, and the probe would print a complaint of its own.
bool WaylandReachable() {
  const std::string display = Variable("WAYLAND_DISPLAY");
  // An absolute WAYLAND_DISPLAY is the socket's own path and needs no XDG_RUNTIME_DIR.
  return !Variable("XDG_RUNTIME_DIR").empty() || (!display.empty() && display[0] == '/');
}

bool Start(const std::string& driver) {
  // The hint limits SDL to this one driver, so a failure here says nothing about the others.
  SDL_SetHint(SDL_HINT_VIDEODRIVER, driver.c_str());
  return SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
}

// Why no display answered, in the user's terms.
std::string NoDisplay(const std::string& tried) {
  const std::string x = Variable("DISPLAY"), wayland = Variable("WAYLAND_DISPLAY");
  std::string why = x.empty() ? "DISPLAY is not set" : "the X display " + x + " cannot be opened";
  if (!wayland.empty()) why += " and the Wayland display " + wayland + " cannot be opened";
  return "no display to open the window on: " + why + " (video drivers tried: " + tried + ")";
}

}  // namespace

bool WindowlessVideoDriver(std::string_view name) {
  for (std::string_view d : WINDOWLESS_DRIVERS) {
    if (name == d) return true;
  }
  return false;
}

void StartVideo() {
  const std::string chosen = Variable("SDL_VIDEODRIVER");
  if (!chosen.empty()) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) == 0) return;
    throw std::runtime_error(NoDisplay(chosen + ", as SDL_VIDEODRIVER says"));
  }
  std::string tried;
  for (int i = 0; i < SDL_GetNumVideoDrivers(); ++i) {
    const std::string driver = SDL_GetVideoDriver(i);
    if (WindowlessVideoDriver(driver)) continue;
    // Added before the Wayland check, so the message names wayland even when it is skipped without
    // a start.
    tried += (tried.empty() ? "" : ", ") + driver;
    if (driver == "wayland" && !WaylandReachable()) continue;
    if (Start(driver)) return;
  }
  throw std::runtime_error(NoDisplay(tried.empty() ? "none" : tried));
}

}  // namespace host
