// The document browser: one topic of "help.dat" or "main.dat" in the current
// window, read, scrolled, its links followed and retraced, until the reader
// closes the window. A modal loop of its own.
#pragma once

#include <cstdint>
#include <functional>
#include <string_view>

#include "windows/window_table.h"

namespace browser {

// What the command that runs the browser hands it.
struct BrowseRequest {
  std::string_view document;  // the document file
  uint16_t position = 0;      // the start topic's position
  // The window made current again when the browser's window closes (0: none).
  win::WindowId returnTo = 0;
  // Told the time of day read at the top of every pass, which the program
  // keeps as the time of its last input. Empty: not told.
  std::function<void(uint32_t hundredths)> passTime;
};

// The loop, in the current window. Returns once the window is closed (the
// caller pops the stack) and the document released.
void BrowseDocument(const BrowseRequest& request);

}  // namespace browser
