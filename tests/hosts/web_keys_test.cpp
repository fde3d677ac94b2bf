// The web host's keys: KeyboardEvent.code and .key as browsers send them
// (real keyboards, other layouts, the keypad, synthetic events) -> BIOS
// buffer entries.
#include "hosts/web/web_keys.h"

#include <gtest/gtest.h>

#include "platform/keyboard_flags.h"

namespace {

using host::WEB_ALT;
using host::WEB_ALT_GRAPH;
using host::WEB_CTRL;
using host::WEB_LEFT_SHIFT;
using host::WEB_RIGHT_SHIFT;

TEST(WebKeys, EventsBecomeTheBiosEntriesOfThePc) {
  struct Case {
    const char* code;
    const char* key;
    int mods;
    bool entry;
    uint8_t character, scanCode, shiftKeys;
  };
  const Case cases[] = {
      {"F4", "F4", 0, true, 0, 62, 0},
      {"F10", "F10", WEB_ALT, true, 0, 113, pc::KBD_ALT},
      {"Escape", "Escape", 0, true, 27, 1, 0},
      {"Tab", "Tab", WEB_LEFT_SHIFT, true, 0, 15, pc::KBD_LEFT_SHIFT},
      {"Enter", "Enter", 0, true, 13, 28, 0},
      {"NumpadEnter", "Enter", 0, true, 13, 28, 0},
      {"Space", " ", 0, true, 32, 57, 0},
      {"ArrowUp", "ArrowUp", 0, true, 0, 72, 0},
      {"PageDown", "PageDown", WEB_CTRL, true, 0, 118, pc::KBD_CTRL},
      // The keypad: its second meaning without Num Lock, digits with it.
      {"Numpad8", "ArrowUp", 0, true, 0, 72, 0},
      {"NumpadDecimal", "Delete", 0, true, 0, 83, 0},
      {"Numpad8", "8", 0, true, '8', 0, 0},
      // Characters by the layout: a Russian keyboard's L key types д.
      {"KeyL", "д", 0, true, 0xA4, 0, 0},
      {"KeyL", "Д", WEB_RIGHT_SHIFT, true, 0x84, 0, pc::KBD_RIGHT_SHIFT},
      {"KeyA", "a", 0, true, 'a', 30, 0},
      {"Slash", "?", WEB_LEFT_SHIFT, true, '?', 0, pc::KBD_LEFT_SHIFT},
      // Synthetic events bring a key and no code.
      {"", "д", 0, true, 0xA4, 0, 0},
      {"", "F4", 0, true, 0, 62, 0},
      {"", "ArrowLeft", 0, true, 0, 75, 0},
      // Ctrl and Alt go by the key's place, whatever the layout types there.
      {"KeyL", "д", WEB_CTRL, true, 12, 38, pc::KBD_CTRL},
      {"KeyX", "x", WEB_ALT, true, 0, 45, pc::KBD_ALT},
      {"Digit1", "1", WEB_ALT, true, 0, 120, pc::KBD_ALT},
      {"BracketLeft", "[", WEB_CTRL, false, 0, 0, 0},
      // AltGr types the layout's third level.
      {"KeyQ", "@", WEB_CTRL | WEB_ALT | WEB_ALT_GRAPH, true, '@', 0, 0},
      // Nothing for the program.
      {"ShiftLeft", "Shift", WEB_LEFT_SHIFT, false, 0, 0, 0},
      {"KeyE", "€", 0, false, 0, 0, 0},
      {"F13", "F13", 0, false, 0, 0, 0},
      {"", "Unidentified", 0, false, 0, 0, 0},
      {"", "", 0, false, 0, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.code) + " / " + c.key + " / " + std::to_string(c.mods));
    const auto press = host::TranslateWebKey(c.code, c.key, c.mods);
    ASSERT_EQ(press.has_value(), c.entry);
    if (!press) continue;
    EXPECT_EQ(press->key.character, c.character);
    EXPECT_EQ(press->key.scanCode, c.scanCode);
    EXPECT_EQ(press->shiftKeys, c.shiftKeys);
  }
}

TEST(WebKeys, ScrollLockByCodeOrBySyntheticKey) {
  EXPECT_TRUE(host::IsScrollLockKey("ScrollLock", "ScrollLock"));
  EXPECT_TRUE(host::IsScrollLockKey("", "ScrollLock"));
  EXPECT_FALSE(host::IsScrollLockKey("KeyS", "ScrollLock"));
  EXPECT_FALSE(host::IsScrollLockKey("KeyS", "s"));
}

}  // namespace
