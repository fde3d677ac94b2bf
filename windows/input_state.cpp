#include "windows/input_state.h"

#include "platform/keyboard.h"
#include "platform/mouse.h"

namespace win {

InputState& Input() {
  static InputState input;
  return input;
}

void ResetInput() {
  Input() = InputState{};
}

bool LeftButtonDown() {
  int x = 0, y = 0, buttons = 0;
  pc::MouseGetState(x, y, buttons);
  return (buttons & pc::MOUSE_LEFT_DOWN) != 0;
}

bool InputWaiting() {
  return (Input().mousePresent && LeftButtonDown()) || pc::KeyPressed();
}

}  // namespace win
