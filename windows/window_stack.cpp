/*
 * Keeps currentWindow in step with depth on each push and pop. A popped entry stays in the array
 * above depth, and popping an empty stack does nothing.
 */
#include "windows/window_stack.h"

namespace win {

void Push(WindowStack& stack, WindowId w) {
  if (stack.depth >= WINDOW_COUNT) return;
  ++stack.depth;
  stack.entries[stack.depth] = w;
  stack.currentWindow = w;
}

void Pop(WindowStack& stack) {
  if (stack.depth == 0) return;
  --stack.depth;
  stack.currentWindow = stack.depth > 0 ? stack.entries[stack.depth] : 0;
}

}  // namespace win
