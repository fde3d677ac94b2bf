// The document browser: one topic of "help.dat" or "main.dat" in the current
// window, read, scrolled, its links followed and retraced, until the reader
// closes the window. A modal loop of its own.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "windows/window_table.h"

namespace shell {

struct BrowserState {
  bool browserActive = false;
  std::string documentName;  // set by the menu command
  win::WindowId window = 0;  // the window the browser shows its topic in
};

BrowserState& Browser();
void ResetBrowser();

// The loop, in the current window, with the document name already set.
// Returns once the window is closed and the document released.
void BrowseDocument(uint16_t position);

// Opens the document if needed, loads the topic at `position` and draws it.
void OpenTopicInWindow(std::string_view name, win::WindowId w, uint16_t position);
// To the target of the selected link; nothing for a dead link.
void FollowLink(win::WindowId w);
// Back to the previous topic of the run, where it was left.
void GoBack(win::WindowId w);

// The window manager's content hook for document windows: the browser's
// window, framed again after a move, gets its topic back.
void RedrawDocumentWindow(win::WindowId w);

}  // namespace shell
