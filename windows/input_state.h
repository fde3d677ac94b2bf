// The main loop's input state: where the last input went and what it meant.
#pragma once

#include <cstdint>

namespace win {

// The numbers are the key map's and the state dumps'.
enum class InputTarget : uint8_t {
  TARGET_WINDOW = 0,
  TARGET_NONE = 1,
  TARGET_MENU = 2,
  TARGET_IDLE = 4,
};
using enum InputTarget;

inline constexpr uint8_t MENU_NONE = 10;  // 10 and 11: no command

enum class WindowPart : uint8_t {
  PART_CLOSE = 0,
  PART_ZOOM = 1,
  PART_MOVE = 2,
  PART_SHIFT_ARROW = 3,  // only from the key map; ignored
  PART_SCROLL_UP = 4,
  PART_SCROLL_DOWN = 5,
  PART_SCROLL_LEFT = 6,
  PART_SCROLL_RIGHT = 7,
  PART_VTHUMB = 8,
  PART_HTHUMB = 9,
  PART_INSIDE = 10,
  PART_NONE = 11,
};
using enum WindowPart;

enum class ListPickAction : uint8_t {
  LIST_MOVE_CURSOR = 0,
  LIST_OPEN_CHART = 1,
  LIST_NOTHING = 2,
};
using enum ListPickAction;

struct InputState {
  bool mousePresent = false;
  uint16_t pointerX = 0;
  uint16_t pointerY = 0;
  bool keyRead = false;
  uint16_t keyCode = 0;
  InputTarget inputTarget = TARGET_IDLE;
  uint8_t menuItem = MENU_NONE;
  WindowPart windowPart = PART_NONE;
  ListPickAction listPickAction = LIST_NOTHING;
  // The press that ended a wait (for a second click, for the next click or
  // key), and where it was made. A quick one is up again before the main
  // loop's next pass polls (the host lets the release through once the wait
  // has seen the press); that pass takes it as a press all the same.
  bool pressPending = false;
  uint16_t pressX = 0;
  uint16_t pressY = 0;
};

InputState& Input();
void ResetInput();  // the start-up values

// Asks the mouse driver (there must be one) whether the left button is down.
bool LeftButtonDown();
// The same, and a press found is kept as pressPending for the next pass.
bool NotePress();
// The loops' question: the left button held (with a mouse), or a key waiting.
// Uses nothing up: a press and a key are still there for the next read.
bool InputWaiting();
// The same question for a wait that ends on input and leaves the press to
// the main loop: a press found is kept as pressPending.
bool NoteInput();

}  // namespace win
