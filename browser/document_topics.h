// The browser's topics in a window: open one, follow a link to the next,
// go back to the one before, and draw the current one again.
#pragma once

#include <cstdint>
#include <string_view>

#include "windows/window_table.h"

namespace browser {

// Opens the document if needed, loads the topic at `position` and draws it.
void OpenTopicInWindow(std::string_view name, win::WindowId w, uint16_t position);
// To the target of the selected link; nothing for a dead link.
void FollowLink(win::WindowId w);
// Back to the previous topic of the run, where it was left.
void GoBack(win::WindowId w);

// The window manager's content hook for document windows: the browser's
// window, framed again after a move, gets its topic back.
void RedrawDocumentWindow(win::WindowId w);

}  // namespace browser
