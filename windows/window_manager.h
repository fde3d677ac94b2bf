// The window manager's one process-wide record: the slots, the defined list,
// the stack, and the calls it makes upwards.
#pragma once

#include <array>
#include <functional>

#include "windows/window_slot.h"
#include "windows/window_stack.h"

namespace win {

// What the window manager asks of the program above it. Each may be empty.
struct WindowHooks {
  // Draws a window's content after its frame: a chart window its chart
  // (WIN_COMPANY_CHART: company cursorRow of WIN_COMPANY_LIST), WIN_OFFERS its
  // table, a document window its view. Empty: nothing is drawn.
  std::function<void(WindowId)> drawContent;
  // Whether the game is over. Empty: never.
  std::function<bool()> gameOver;
  // Window w has been closed (DeactivateWindow): its menu command may run again.
  std::function<void(WindowId)> windowClosed;
  // Whether the owner of the current window, one that owns its input
  // (WindowTraits::ownsInput), reads key `code` itself: the key map then
  // sends it inside that window and leaves menuItem as it was. Empty: none.
  std::function<bool(uint16_t code)> ownsKey;
};

// Cleared slots, each with its number.
std::array<WindowSlot, WINDOW_COUNT + 1> NumberedSlots();

struct WindowManager {
  std::array<WindowSlot, WINDOW_COUNT + 1> slots = NumberedSlots();  // 1..11; 0 unused
  DefinedWindows defined;
  WindowStack stack;
  int documentButton = 0;  // panel button (1..12) lit by WIN_DOCUMENT, 0 none
  int16_t pickedLine = 1;  // the list line picked last (ListPickCommand)
  WindowHooks hooks;       // installed by the program at start-up

  WindowSlot& slot(WindowId w) { return slots[w]; }
};

WindowManager& Windows();
// Back to the program's start (tests): every slot cleared, stack empty, no hooks.
void ResetWindows();

WindowSlot& Slot(WindowId w);
WindowId CurrentWindow();
// Calls hooks.drawContent if it is set.
void DrawContent(WindowId w);

}  // namespace win
