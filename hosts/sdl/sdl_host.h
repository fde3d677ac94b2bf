// The desktop window host (SDL2).
#pragma once

#include <memory>

#include "hosts/journal/replay_view.h"
#include "platform/host_api.h"

namespace host {

struct SdlHostOptions {
  int windowWidth = 1280;  // the window's first size, made smaller to fit the desktop
  int windowHeight = 960;
};

// Starts SDL's video; throws std::runtime_error when there is no display.
// The window opens at GraphicsStarted and closes at TextModeRestored. The
// host ends the program with Halt(0) when the window is closed, with
// Halt(StopExitCode()) on a stop signal.
std::unique_ptr<pc::Host> MakeSdlHost(const SdlHostOptions& options = {});

// A host MakeSdlHost made, as the window a journal's replay is shown in.
ReplayView& SdlReplayView(pc::Host& sdlHost);

}  // namespace host
