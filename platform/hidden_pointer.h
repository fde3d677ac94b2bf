// The mouse pointer stays off the screen while something is drawn under it.
#pragma once

#include <cstdint>

#include "platform/mouse.h"

namespace pc {

// How a HiddenPointer leaves the pointer: as it found it, or shown whatever
// it was (a step that ends "show the pointer" even inside a longer hidden
// stretch, so that the wait after it has the pointer).
enum class PointerAfter : uint8_t { POINTER_RESTORED, POINTER_SHOWN };
using enum PointerAfter;

// Hides the pointer for its lifetime.
class HiddenPointer {
 public:
  explicit HiddenPointer(PointerAfter after = POINTER_RESTORED)
      : showAfter_(after == POINTER_SHOWN || MouseCursorShown()) {
    MouseHideCursor();
  }
  ~HiddenPointer() {
    if (showAfter_) MouseShowCursor();
  }
  HiddenPointer(const HiddenPointer&) = delete;
  HiddenPointer& operator=(const HiddenPointer&) = delete;

 private:
  bool showAfter_;
};

}  // namespace pc
