#include "windows/input_state.h"

namespace win {

InputState& Input() {
  static InputState input;
  return input;
}

void ResetInput() {
  Input() = InputState{};
}

}  // namespace win
