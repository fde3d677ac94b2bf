/*
 * Turns one waiting key into a key code and looks that code up in a table to fill the decision
 * fields of the shared input state. ReadKeyCode has to run before MapKey, which takes keyCode from
 * that state. A held modifier moves the code into another thousand, so one physical key can have
 * several rows. A window that owns its input can claim a listed key before its row applies.
 */
#include "windows/key_input.h"

#include <array>

#include "platform/keyboard.h"
#include "windows/input_state.h"
#include "windows/key_codes.h"
#include "windows/window_manager.h"
#include "windows/window_table.h"

namespace win {
namespace {

// The modifier columns, the one that wins first; right Shift is not looked at.
struct Modifier {
  uint8_t flag;
  uint16_t characterAdd;
  uint16_t extendedAdd;
};
// With Ctrl and left Shift both down, Ctrl decides. The up arrow, scan code 72, becomes 5072
// alone, 1072 with left Shift and 4072 with Scroll Lock on.
constexpr std::array<Modifier, 4> MODIFIERS = {{
    {pc::KBD_SCROLL_LOCK, 9000, 4000},
    {pc::KBD_ALT, 8000, 3000},
    {pc::KBD_CTRL, 7000, 2000},
    {pc::KBD_LEFT_SHIFT, 6000, 1000},
}};

struct KeyMapEntry {
  uint16_t code;
  InputTarget inputTarget;
  uint8_t menuItem;
  WindowPart windowPart;
  ListPickAction listPickAction;
};
// Row 0 is the result of a read that found no key: it puts all four decision fields back to their
// idle values. The codes are all different, so the order of the rows does not matter.
constexpr std::array<KeyMapEntry, 29> KEY_MAP = {{
    {0, TARGET_IDLE, MENU_NONE, PART_NONE, LIST_NOTHING},
    {KEY_TAB, TARGET_NONE, MENU_NONE, PART_NONE, LIST_NOTHING},
    {KEY_ENTER, TARGET_WINDOW, MENU_NONE, PART_INSIDE, LIST_OPEN_CHART},
    {KEY_ESC, TARGET_WINDOW, MENU_NONE, PART_CLOSE, LIST_NOTHING},
    {KEY_F1 + 0, TARGET_MENU, 0, PART_NONE, LIST_NOTHING},
    {KEY_F1 + 1, TARGET_MENU, 1, PART_NONE, LIST_NOTHING},
    {KEY_F1 + 2, TARGET_MENU, 2, PART_NONE, LIST_NOTHING},
    {KEY_F1 + 3, TARGET_MENU, 3, PART_NONE, LIST_NOTHING},
    {KEY_F1 + 4, TARGET_MENU, 4, PART_NONE, LIST_NOTHING},
    {KEY_F1 + 5, TARGET_MENU, 5, PART_NONE, LIST_NOTHING},
    {KEY_F1 + 6, TARGET_MENU, 6, PART_NONE, LIST_NOTHING},
    {KEY_F1 + 7, TARGET_MENU, 7, PART_NONE, LIST_NOTHING},
    {KEY_F1 + 8, TARGET_MENU, 8, PART_NONE, LIST_NOTHING},
    {KEY_F1 + 9, TARGET_MENU, 9, PART_NONE, LIST_NOTHING},
    {KEY_UP, TARGET_WINDOW, MENU_NONE, PART_SCROLL_UP, LIST_NOTHING},
    {KEY_LEFT, TARGET_WINDOW, MENU_NONE, PART_SCROLL_LEFT, LIST_NOTHING},
    {KEY_RIGHT, TARGET_WINDOW, MENU_NONE, PART_SCROLL_RIGHT, LIST_NOTHING},
    {KEY_DOWN, TARGET_WINDOW, MENU_NONE, PART_SCROLL_DOWN, LIST_NOTHING},
    {KEY_SHIFT_UP, TARGET_WINDOW, MENU_NONE, PART_SHIFT_ARROW, LIST_NOTHING},
    {KEY_SHIFT_LEFT, TARGET_WINDOW, MENU_NONE, PART_SHIFT_ARROW, LIST_NOTHING},
    {KEY_SHIFT_RIGHT, TARGET_WINDOW, MENU_NONE, PART_SHIFT_ARROW, LIST_NOTHING},
    {KEY_SHIFT_DOWN, TARGET_WINDOW, MENU_NONE, PART_SHIFT_ARROW, LIST_NOTHING},
    {KEY_SCROLL_UP, TARGET_WINDOW, MENU_NONE, PART_MOVE, LIST_NOTHING},
    {KEY_SCROLL_LEFT, TARGET_WINDOW, MENU_NONE, PART_MOVE, LIST_NOTHING},
    {KEY_SCROLL_RIGHT, TARGET_WINDOW, MENU_NONE, PART_MOVE, LIST_NOTHING},
    {KEY_SCROLL_DOWN, TARGET_WINDOW, MENU_NONE, PART_MOVE, LIST_NOTHING},
    {KEY_PGUP, TARGET_WINDOW, MENU_NONE, PART_INSIDE, LIST_NOTHING},
    {KEY_PGDN, TARGET_WINDOW, MENU_NONE, PART_INSIDE, LIST_NOTHING},
    {KEY_SHIFT_TAB, TARGET_WINDOW, MENU_NONE, PART_INSIDE, LIST_NOTHING},
}};

// The current window's owner takes the key before the map.
bool OwnerReadsKey(uint16_t code) {
  // The hook is asked last, and only if it is set and the current window's traits give it the
  // input.
  const WindowHooks& hooks = Windows().hooks;
  return Traits(CurrentWindow()).ownsInput && hooks.ownsKey && hooks.ownsKey(code);
}

}  // namespace

void ReadKeyCode() {
  InputState& in = Input();
  if (!pc::KeyPressed()) {
    in.keyRead = false;
    in.keyCode = 0;
    return;
  }
  uint16_t key = pc::ReadKey();
  // A first read of 0 announces an extended key, and the second read fetches its scan code.
  // Without that second read the scan code would later pass for a character.
  const bool extended = key == 0;
  if (extended) key = pc::ReadKey();
  const uint8_t flags = pc::GetKbdFlags();
  uint16_t add = extended ? KEY_EXTENDED_BASE : 0;
  for (const Modifier& m : MODIFIERS) {
    if (flags & m.flag) {
      add = extended ? m.extendedAdd : m.characterAdd;
      break;
    }
  }
  in.keyRead = true;
  in.keyCode = static_cast<uint16_t>(key + add);
}

void MapKey() {
  InputState& in = Input();
  for (const KeyMapEntry& e : KEY_MAP) {
    if (e.code != in.keyCode) continue;
    in.listPickAction = e.listPickAction;
    // The list action is already set here, so Enter keeps LIST_OPEN_CHART even when the owner
    // claims it; menuItem keeps its old value.
    if (OwnerReadsKey(e.code)) {
      in.inputTarget = TARGET_WINDOW;
      in.windowPart = PART_INSIDE;
      return;
    }
    in.inputTarget = e.inputTarget;
    in.menuItem = e.menuItem;
    in.windowPart = e.windowPart;
    return;
  }
  // For a code without a row the other three fields stay as they were, so the target has to be
  // looked at first.
  in.inputTarget = TARGET_IDLE;
}

}  // namespace win
