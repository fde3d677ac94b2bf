/*
 * Carries out the close, scroll and thumb commands on the current window, ignoring those that do
 * not suit it and hiding the mouse pointer while rows are moved.
 */
#include "windows/window_commands.h"

#include "platform/mouse.h"
#include "windows/scroll_thumb.h"
#include "windows/scrolling.h"
#include "windows/text_window.h"
#include "windows/window_activate.h"
#include "windows/window_manager.h"

namespace win {
namespace {

// The current window when it shows text, or 0.
WindowId CurrentTextWindow() {
  const WindowId w = CurrentWindow();
  // Zero is tested first, so that Slot is not asked for a window when none is open.
  if (w == 0 || !Slot(w).view.hasContent || !IsTextWindow(Slot(w))) return 0;
  return w;
}

}  // namespace

void CloseWindowCommand() {
  CloseCurrentWindow();
}

void ScrollUpCommand() {
  if (const WindowId w = CurrentTextWindow()) {
    pc::MouseHideCursor();
    ScrollUp(w);
    pc::MouseShowCursor();
  }
}

void ScrollDownCommand() {
  if (const WindowId w = CurrentTextWindow()) {
    pc::MouseHideCursor();
    ScrollDown(w);
    pc::MouseShowCursor();
  }
}

void ThumbCommand() {
  const WindowId w = CurrentWindow();
  // DragThumb hides and shows the pointer itself, so it is not done here.
  if (w != 0 && IsTextWindow(Slot(w))) DragThumb(w);
}

}  // namespace win
