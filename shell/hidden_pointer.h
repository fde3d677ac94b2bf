// The mouse pointer stays off the screen while something is drawn under it.
#pragma once

#include "platform/mouse.h"

namespace shell {

// Hides the pointer for its lifetime and shows it again if it was shown.
class HiddenPointer {
 public:
  HiddenPointer() : wasShown_(pc::MouseCursorShown()) { pc::MouseHideCursor(); }
  ~HiddenPointer() {
    if (wasShown_) pc::MouseShowCursor();
  }
  HiddenPointer(const HiddenPointer&) = delete;
  HiddenPointer& operator=(const HiddenPointer&) = delete;

 private:
  bool wasShown_;
};

}  // namespace shell
