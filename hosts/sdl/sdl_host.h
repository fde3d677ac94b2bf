// The desktop window host (SDL2).
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "hosts/sdl/window_settings.h"
#include "hosts/view/view_rect.h"
#include "platform/host_api.h"

namespace host {

// The game's name, the window's title.
inline constexpr const char* WINDOW_TITLE = "Биржа";
// The first size, where neither the command line nor the settings file
// gives one (made smaller to fit the desktop); the smallest, at which the
// picture is half its 640x480 size.
inline constexpr WindowSize FIRST_WINDOW_SIZE{1280, 960};
inline constexpr WindowSize MIN_WINDOW_SIZE{320, 240};

struct SdlHostOptions {
  std::string title = WINDOW_TITLE;
  WindowSize firstSize = FIRST_WINDOW_SIZE;
  // The command line's choices, which beat the settings file for this run.
  std::optional<WindowSize> windowSize;  // --window WxH
  bool fullscreen = false;               // --fullscreen
  std::optional<ScaleMode> scale;        // --scale sharp|integer
  // Where the window's settings are read from at the start and kept at the
  // end (window_settings.h); empty: nothing is remembered.
  std::filesystem::path settingsFile;
};

// Starts SDL's video; throws std::runtime_error, with one line saying why,
// when there is no display (video_start.h). The window opens at
// GraphicsStarted and closes at TextModeRestored. The host ends the program
// with Halt(0) when the window is closed, with Halt(StopExitCode()) on a
// stop signal.
//
// BOURSE_PRESENTER=framebuffer or renderer chooses how the picture reaches
// the window (presenter.h); by default the window's own framebuffer, else
// the renderer. BOURSE_CLOCK=HH:MM:SS.hh makes the time of day a virtual
// clock from there, as bourse-headless's is, so that every run is the same
// game (for tests and bug reports).
std::unique_ptr<pc::Host> MakeSdlHost(const SdlHostOptions& options = {});

}  // namespace host
