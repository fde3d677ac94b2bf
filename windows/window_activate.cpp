/*
 * Keeps the window stack, each slot's open mark and the lit panel buttons in step as windows open
 * and close. Opening pushes the window, copies its button's face from page 0 to page 1 and, for a
 * window that is not fixed, paints the button lit; deactivating copies the face back. A close
 * needs the order restore, deactivate, pop, because the first two work on the window that is still
 * on top.
 */
#include "windows/window_activate.h"

#include "platform/ega.h"
#include "platform/graph.h"
#include "platform/hidden_pointer.h"
#include "windows/fatal_error.h"
#include "windows/input_state.h"
#include "windows/page_copy.h"
#include "windows/window_frame.h"
#include "windows/window_manager.h"
#include "windows/window_save.h"
#include "windows/window_table.h"

namespace win {
namespace {

// Copies button `button`'s area between the pages: (x2 - x1 + 1) div 8 + 1
// bytes from byte x1 div 8 of every row y1..y2.
void CopyButton(int button, uint16_t fromSegment, uint16_t toSegment) {
  const pc::Rect& r = PANEL_BUTTONS[button - 1].rect;
  // With x1 = 16 and x2 = 79 this is 64 / 8 + 1 = 9 bytes from byte 2; the extra byte covers a
  // right edge that is not byte-aligned.
  CopyPageBytes(fromSegment, toSegment, r.y1, r.y2, r.x1 / 8, (r.x2 - r.x1 + 1) / 8 + 1);
}

// A button chosen by a command is remembered in documentButton, since menuItem may have changed
// between the opening and the close.
int LitButton(WindowId w) {
  return ButtonByCommand(w) ? Windows().documentButton : PanelButtonOf(w, 0);
}

}  // namespace

void ActivateWindow(WindowId w) {
  if (FrozenByGameOver(w)) return;
  WindowManager& m = Windows();
  // With an empty stack only the window number is checked, not whether the window is defined.
  if (!ValidWindow(w) || (m.stack.depth > 0 && !IsDefined(w))) {
    FatalError(FATAL_NO_SUCH_WINDOW, WindowErrorText(FATAL_NO_SUCH_WINDOW));
  }
  Push(m.stack, w);
  Slot(w).isOpen = true;
  Input().inputTarget = TARGET_WINDOW;
  Input().windowPart = PART_NONE;

  // menuItem must still hold the command that opened the window, as it may decide the button.
  const int button = PanelButtonOf(w, Input().menuItem);
  if (ButtonByCommand(w)) m.documentButton = button;
  if (button == 0) return;
  // Page 1 keeps the unlit face for the close.
  CopyButton(button, pc::SEG_PAGE0, pc::SEG_PAGE1);
  if (!Traits(w).fixed) {
    const pc::Rect& r = PANEL_BUTTONS[button - 1].rect;
    pc::SetFillStyle(pc::SOLID_FILL, BUTTON_LIT_COLOUR);
    pc::Bar(r.x1, r.y1, r.x2, r.y2);
  }
}

void DeactivateWindow(WindowId w) {
  if (!ValidWindow(w)) FatalBadWindow();
  Slot(w).isOpen = false;
  const int button = LitButton(w);
  if (button != 0) {
    CopyButton(button, pc::SEG_PAGE1, pc::SEG_PAGE0);
    // The command that chose the button has had its say.
    uint8_t& item = Input().menuItem;
    // Cleared only if it still selects a button for w; any other pending command is kept.
    if (ButtonByCommand(w) && PanelButtonOf(w, item) != 0) item = MENU_NONE;
  }
  // Runs before the caller's pop, so during a close the stack still has w on top.
  if (const auto& closed = Windows().hooks.windowClosed) closed(w);
}

void CloseWithoutRedraw() {
  WindowStack& stack = Windows().stack;
  if (stack.depth == 0) return;
  // Copied, because Pop changes currentWindow.
  const WindowId closing = stack.currentWindow;
  RestoreWindowBackground(closing);
  DeactivateWindow(closing);
  Pop(stack);
}

void CloseCurrentWindow() {
  WindowManager& m = Windows();
  if (m.stack.depth == 0) return;
  pc::HiddenPointer hidden;
  CloseWithoutRedraw();
  const WindowId now = m.stack.currentWindow;
  if (now != 0) {
    if (Traits(now).chart) DrawContent(now);
    DrawTitleBar(now, ACTIVE_STRIPE_COLOUR);
  }
}

}  // namespace win
