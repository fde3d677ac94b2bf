// The keyboard flag byte at 0040h:0017h. The program reads it (and clears
// Scroll Lock after a keyboard move); the hosts set the locks in it.
#pragma once

#include <cstdint>

namespace pc {

inline constexpr uint8_t KBD_RIGHT_SHIFT = 0x01;
inline constexpr uint8_t KBD_LEFT_SHIFT = 0x02;
inline constexpr uint8_t KBD_CTRL = 0x04;
inline constexpr uint8_t KBD_ALT = 0x08;
inline constexpr uint8_t KBD_SCROLL_LOCK = 0x10;
inline constexpr uint8_t KBD_NUM_LOCK = 0x20;
inline constexpr uint8_t KBD_CAPS_LOCK = 0x40;
inline constexpr uint8_t KBD_SHIFT_KEYS = KBD_RIGHT_SHIFT | KBD_LEFT_SHIFT | KBD_CTRL | KBD_ALT;

uint8_t GetKbdFlags();
void SetKbdFlags(uint8_t flags);

}  // namespace pc
