// Key codes: a character, or 5000 + an extended scan code, moved into other
// thousands by the modifier held (see ReadKeyCode).
#pragma once

#include <cstdint>

namespace win {

inline constexpr uint16_t KEY_TAB = 9;
inline constexpr uint16_t KEY_ENTER = 13;
inline constexpr uint16_t KEY_ESC = 27;
inline constexpr uint16_t KEY_F1 = 5059;
inline constexpr uint16_t KEY_F10 = 5068;
inline constexpr uint16_t KEY_UP = 5072;
inline constexpr uint16_t KEY_PGUP = 5073;
inline constexpr uint16_t KEY_LEFT = 5075;
inline constexpr uint16_t KEY_RIGHT = 5077;
inline constexpr uint16_t KEY_DOWN = 5080;
inline constexpr uint16_t KEY_PGDN = 5081;
inline constexpr uint16_t KEY_SHIFT_TAB = 1015;
inline constexpr uint16_t KEY_SHIFT_UP = 1072;
inline constexpr uint16_t KEY_SHIFT_LEFT = 1075;
inline constexpr uint16_t KEY_SHIFT_RIGHT = 1077;
inline constexpr uint16_t KEY_SHIFT_DOWN = 1080;
inline constexpr uint16_t KEY_SCROLL_UP = 4072;
inline constexpr uint16_t KEY_SCROLL_LEFT = 4075;
inline constexpr uint16_t KEY_SCROLL_RIGHT = 4077;
inline constexpr uint16_t KEY_SCROLL_DOWN = 4080;
inline constexpr uint16_t KEY_SCROLL_ENTER = 9013;
inline constexpr uint16_t KEY_SCROLL_ESC = 9027;

// The thousands added for a plain character and for an extended key.
inline constexpr uint16_t KEY_EXTENDED_BASE = 5000;

}  // namespace win
