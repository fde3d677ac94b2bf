/*
 * Runs the window commands on the current window after checking that it can take them. Scrolling
 * needs a text window with content and hides the pointer while drawing; the thumb needs only a
 * text window. The close has no check here, since CloseCurrentWindow returns on an empty stack.
 */
#include "windows/window_commands.h"

#include "platform/hidden_pointer.h"
#include "windows/scrolling.h"
#include "windows/text_window.h"
#include "windows/thumb_drag.h"
#include "windows/window_activate.h"
#include "windows/window_manager.h"

namespace win {
namespace {

// The current window when it shows text, or 0.
WindowId CurrentTextWindow() {
  const WindowId w = CurrentWindow();
  // Zero is tested first, so the unused slot 0 is not consulted.
  if (w == 0 || !Slot(w).view.hasContent || !IsTextWindow(Slot(w))) return 0;
  return w;
}

}  // namespace

void CloseWindowCommand() {
  CloseCurrentWindow();
}

void ScrollUpCommand() {
  if (const WindowId w = CurrentTextWindow()) {
    pc::HiddenPointer hidden;
    ScrollUp(w);
  }
}

void ScrollDownCommand() {
  if (const WindowId w = CurrentTextWindow()) {
    pc::HiddenPointer hidden;
    ScrollDown(w);
  }
}

void ThumbCommand() {
  const WindowId w = CurrentWindow();
  if (w != 0 && IsTextWindow(Slot(w))) DragThumb(w);
}

}  // namespace win
