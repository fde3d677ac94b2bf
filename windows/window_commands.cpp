#include "platform/mouse.h"
#include "text/scrolling.h"
#include "windows/dispatch.h"
#include "windows/window_manager.h"
#include "windows/window_open.h"

namespace win {
namespace {

bool IsTextWindow(const WindowSlot& s) {
  return s.contentKind == CONTENT_LIST || s.contentKind == CONTENT_DOCUMENT;
}

// The current window when it shows text, or 0.
WindowId CurrentTextWindow() {
  const WindowId w = CurrentWindow();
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
    text::ScrollUp(w);
    pc::MouseShowCursor();
  }
}

void ScrollDownCommand() {
  if (const WindowId w = CurrentTextWindow()) {
    pc::MouseHideCursor();
    text::ScrollDown(w);
    pc::MouseShowCursor();
  }
}

void ThumbCommand() {
  const WindowId w = CurrentWindow();
  if (w != 0 && IsTextWindow(Slot(w))) text::DragThumb(w);
}

}  // namespace win
