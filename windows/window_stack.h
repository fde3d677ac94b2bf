// The stack of open windows.
#pragma once

#include <array>
#include <cstdint>

#include "windows/window_slot.h"

namespace win {

// entries[1..depth], bottom first; currentWindow is entries[depth] or 0.
struct WindowStack {
  int16_t depth = 0;
  std::array<WindowId, WINDOW_COUNT + 1> entries{};
  WindowId currentWindow = 0;
};
// A full stack (which the commands never make) ignores the push.
void Push(WindowStack& stack, WindowId w);
void Pop(WindowStack& stack);

}  // namespace win
