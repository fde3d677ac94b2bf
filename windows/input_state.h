// The main loop's input state: where the last input went and what it meant.
#pragma once

#include <cstdint>

namespace win {

inline constexpr uint8_t TARGET_WINDOW = 0;
inline constexpr uint8_t TARGET_NONE = 1;
inline constexpr uint8_t TARGET_MENU = 2;
inline constexpr uint8_t TARGET_IDLE = 4;

inline constexpr uint8_t MENU_NONE = 10;  // 10 and 11: no command

// windowPart values.
inline constexpr uint8_t PART_CLOSE = 0;
inline constexpr uint8_t PART_ZOOM = 1;
inline constexpr uint8_t PART_MOVE = 2;
inline constexpr uint8_t PART_SHIFT_ARROW = 3;  // only from the key map; ignored
inline constexpr uint8_t PART_SCROLL_UP = 4;
inline constexpr uint8_t PART_SCROLL_DOWN = 5;
inline constexpr uint8_t PART_SCROLL_LEFT = 6;
inline constexpr uint8_t PART_SCROLL_RIGHT = 7;
inline constexpr uint8_t PART_VTHUMB = 8;
inline constexpr uint8_t PART_HTHUMB = 9;
inline constexpr uint8_t PART_INSIDE = 10;
inline constexpr uint8_t PART_NONE = 11;

// listPickAction values.
inline constexpr uint8_t LIST_MOVE_CURSOR = 0;
inline constexpr uint8_t LIST_OPEN_CHART = 1;
inline constexpr uint8_t LIST_NOTHING = 2;

struct InputState {
  bool mousePresent = false;
  uint16_t pointerX = 0;
  uint16_t pointerY = 0;
  bool keyRead = false;
  uint16_t keyCode = 0;
  uint8_t inputTarget = TARGET_IDLE;
  uint8_t menuItem = MENU_NONE;
  uint8_t windowPart = PART_NONE;
  uint8_t listPickAction = LIST_NOTHING;
};

InputState& Input();
void ResetInput();  // the start-up values

}  // namespace win
