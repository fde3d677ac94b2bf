// The web page host (Emscripten): the picture on the page's canvas, input
// from the page's listeners, and wait points that yield to the browser.
#pragma once

#include <memory>

#include "platform/host_api.h"

namespace host {

// The page shows the canvas at GraphicsStarted and takes it away at
// TextModeRestored.
std::unique_ptr<pc::Host> MakeWebHost();

}  // namespace host
