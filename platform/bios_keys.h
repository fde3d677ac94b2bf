// What the BIOS puts into the keyboard buffer for a key press: the named
// keys with their Shift, Ctrl and Alt variants, and the Ctrl and Alt forms
// of letters. Both hosts translate through it.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace pc {

enum class PcKey : uint8_t {
  F1,
  F2,
  F3,
  F4,
  F5,
  F6,
  F7,
  F8,
  F9,
  F10,
  Home,
  Up,
  PgUp,
  Left,
  Right,
  End,
  Down,
  PgDn,
  Ins,
  Del,
  Tab,
  Enter,
  Esc,
  Backspace,
  Space,
};

struct BiosKey {
  uint8_t character = 0;  // 0: an extended key
  uint8_t scanCode = 0;
};

// `shiftKeys` are KBD_SHIFT_KEYS bits; Alt wins over Ctrl, Ctrl over Shift.
BiosKey TranslateNamedKey(PcKey key, uint8_t shiftKeys);
// A typed character (CP866) with the modifiers held: Ctrl+letter gives the
// control code, Alt+letter or Alt+digit an extended key; otherwise the
// character itself.
BiosKey TranslateCharacter(uint8_t character, uint8_t shiftKeys);
// Which of a host's modifier bits stand for each shift key.
struct ModifierBits {
  unsigned leftShift, rightShift, ctrl, alt;
};
// KBD_SHIFT_KEYS bits for a host's modifier state `mods`.
uint8_t ShiftKeysFrom(unsigned mods, const ModifierBits& bits);
// "F1", "PgUp", "Backspace", ... as the headless script writes them.
std::optional<PcKey> PcKeyByName(std::string_view name);

}  // namespace pc
