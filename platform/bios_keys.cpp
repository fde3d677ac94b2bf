/*
 * Turns key presses into the pair of character and scan code that a BIOS reports. Named keys come
 * from a table indexed by PcKey, and PcKeyByName casts a table position back to PcKey, so the enum
 * and the table must change together. Typed characters are worked out from their letter or digit
 * instead. ShiftKeysFrom supplies the modifier bits both translations test.
 */
#include "platform/bios_keys.h"

#include <array>
#include <utility>

#include "platform/keyboard_flags.h"

namespace pc {
namespace {

struct NamedKey {
  std::string_view name;
  BiosKey plain, shift, ctrl, alt;  // a variant of {0, 0} is the plain key
};

constexpr BiosKey EXT(uint8_t scan) {
  return {0, scan};
}
constexpr BiosKey NONE{};

// In PcKey order.
constexpr std::array<NamedKey, 25> NAMED_KEYS{{
    {"F1", EXT(59), EXT(84), EXT(94), EXT(104)},  {"F2", EXT(60), EXT(85), EXT(95), EXT(105)},
    {"F3", EXT(61), EXT(86), EXT(96), EXT(106)},  {"F4", EXT(62), EXT(87), EXT(97), EXT(107)},
    {"F5", EXT(63), EXT(88), EXT(98), EXT(108)},  {"F6", EXT(64), EXT(89), EXT(99), EXT(109)},
    {"F7", EXT(65), EXT(90), EXT(100), EXT(110)}, {"F8", EXT(66), EXT(91), EXT(101), EXT(111)},
    {"F9", EXT(67), EXT(92), EXT(102), EXT(112)}, {"F10", EXT(68), EXT(93), EXT(103), EXT(113)},
    {"Home", EXT(71), NONE, EXT(119), NONE},      {"Up", EXT(72), NONE, NONE, NONE},
    {"PgUp", EXT(73), NONE, EXT(132), NONE},      {"Left", EXT(75), NONE, EXT(115), NONE},
    {"Right", EXT(77), NONE, EXT(116), NONE},     {"End", EXT(79), NONE, EXT(117), NONE},
    {"Down", EXT(80), NONE, NONE, NONE},          {"PgDn", EXT(81), NONE, EXT(118), NONE},
    {"Ins", EXT(82), NONE, NONE, NONE},           {"Del", EXT(83), NONE, NONE, NONE},
    {"Tab", {9, 15}, EXT(15), NONE, NONE},        {"Enter", {13, 28}, NONE, {10, 28}, NONE},
    {"Esc", {27, 1}, NONE, NONE, NONE},           {"Backspace", {8, 14}, NONE, {127, 14}, NONE},
    {"Space", {32, 57}, NONE, NONE, NONE},
}};

// Both bytes count: an extended key has character 0, so testing the character alone would take it
// for a missing variant.
bool IsSet(BiosKey k) {
  return k.character != 0 || k.scanCode != 0;
}

// Scan codes of the letter keys a..z on the PC keyboard.
constexpr std::array<uint8_t, 26> LETTER_SCAN{30, 48, 46, 32, 18, 33, 34, 35, 23, 36, 37, 38, 50,
                                              49, 24, 25, 16, 19, 31, 20, 22, 47, 17, 45, 21, 44};
inline constexpr uint8_t SCAN_ALT_1 = 120;  // Alt+1 .. Alt+9, Alt+0: 120 .. 129

}  // namespace

BiosKey TranslateNamedKey(PcKey key, uint8_t shiftKeys) {
  const NamedKey& k = NAMED_KEYS[static_cast<size_t>(key)];
  // A missing variant falls through to the next modifier, not straight to the plain key:
  // Ctrl+Alt+Home has no Alt form and gives the Ctrl form, scan code 119.
  if ((shiftKeys & KBD_ALT) && IsSet(k.alt)) return k.alt;
  if ((shiftKeys & KBD_CTRL) && IsSet(k.ctrl)) return k.ctrl;
  if ((shiftKeys & (KBD_LEFT_SHIFT | KBD_RIGHT_SHIFT)) && IsSet(k.shift)) return k.shift;
  return k.plain;
}

BiosKey TranslateCharacter(uint8_t character, uint8_t shiftKeys) {
  int letter = -1;
  if (character >= 'a' && character <= 'z') letter = character - 'a';
  if (character >= 'A' && character <= 'Z') letter = character - 'A';
  if (letter >= 0) {
    uint8_t scan = LETTER_SCAN[letter];
    if (shiftKeys & KBD_ALT) return EXT(scan);
    // Control codes count from 1 for either case: Ctrl+C is letter 2, so character 3 with scan
    // code 46.
    if (shiftKeys & KBD_CTRL) return {static_cast<uint8_t>(letter + 1), scan};
    return {character, scan};
  }
  if ((shiftKeys & KBD_ALT) && character >= '0' && character <= '9') {
    // The 0 key comes after 9: Alt+1 gives 120, Alt+9 gives 128 and Alt+0 gives 129.
    return EXT(static_cast<uint8_t>(SCAN_ALT_1 + (character == '0' ? 9 : character - '1')));
  }
  // Other characters carry no scan code, and Ctrl or Alt leaves them unchanged.
  return {character, 0};
}

std::optional<PcKey> PcKeyByName(std::string_view name) {
  for (size_t i = 0; i < NAMED_KEYS.size(); ++i) {
    if (NAMED_KEYS[i].name == name) return static_cast<PcKey>(i);
  }
  return std::nullopt;
}

uint8_t ShiftKeysFrom(unsigned mods, const ModifierBits& bits) {
  const std::pair<unsigned, uint8_t> keys[] = {{bits.leftShift, KBD_LEFT_SHIFT},
                                               {bits.rightShift, KBD_RIGHT_SHIFT},
                                               {bits.ctrl, KBD_CTRL},
                                               {bits.alt, KBD_ALT}};
  uint8_t shiftKeys = 0;
  for (const auto& [bit, key] : keys) {
    // One common bit is enough, so a field may combine several host bits; a field of 0 never
    // matches.
    if (mods & bit) shiftKeys |= key;
  }
  return shiftKeys;
}

}  // namespace pc
