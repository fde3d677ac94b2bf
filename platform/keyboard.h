// The BIOS keyboard: a buffer of (character, scan code) pairs and the flag
// byte at 0040h:0017h.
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

// Program side. Both poll the host.
bool KeyPressed();
// Blocks until a key is there. An extended key is 0, then its scan code.
uint8_t ReadKey();
uint8_t GetKbdFlags();
void SetKbdFlags(uint8_t flags);

// Host side. `shiftKeys` (KBD_SHIFT_KEYS bits) are the modifiers held when the
// key was pressed; reading the key's first byte puts them into the flag byte,
// so the program sees the state of that press whenever it reads it.
void PushKey(uint8_t character, uint8_t scanCode, uint8_t shiftKeys);
bool KeyBufferEmpty();
void ClearKeyboard();  // buffer and flags, for start-up and tests

}  // namespace pc
