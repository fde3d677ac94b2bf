/*
 * Keeps one input state for the whole program and polls mouse and keyboard for the loops that
 * wait.
 */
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

bool NotePress() {
  int x = 0, y = 0, buttons = 0;
  pc::MouseGetState(x, y, buttons);
  // A button that is up leaves an earlier pending press as it was.
  if ((buttons & pc::MOUSE_LEFT_DOWN) == 0) return false;
  InputState& in = Input();
  in.pressPending = true;
  in.pressX = static_cast<uint16_t>(x);
  in.pressY = static_cast<uint16_t>(y);
  return true;
}

bool InputWaiting() {
  // With no mouse present the driver is not asked at all.
  return (Input().mousePresent && LeftButtonDown()) || pc::KeyPressed();
}

bool NoteInput() {
  return (Input().mousePresent && NotePress()) || pc::KeyPressed();
}

}  // namespace win
