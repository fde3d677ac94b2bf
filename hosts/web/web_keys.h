// Browser key events -> the PC keyboard: KeyboardEvent.code names the key's
// place (the named keys, and the letter under Ctrl or Alt), KeyboardEvent.key
// the character it types in the player's layout.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "platform/host_api.h"

namespace host {

// Modifier bits the page sends with a key event (page/input.js sets them).
inline constexpr int WEB_LEFT_SHIFT = 1;
inline constexpr int WEB_RIGHT_SHIFT = 2;
inline constexpr int WEB_CTRL = 4;
inline constexpr int WEB_ALT = 8;
inline constexpr int WEB_ALT_GRAPH = 16;  // the layout's third level: a character, not Alt

// One press as it goes into the BIOS buffer.
struct WebKeyPress {
  pc::BiosKey key;
  uint8_t shiftKeys = 0;  // KBD_SHIFT_KEYS bits
};

// The entry for a keydown, or nothing (a bare modifier, a key the program
// has no code for, a character CP866 lacks).
std::optional<WebKeyPress> TranslateWebKey(std::string_view code, std::string_view key, int mods);

// Scroll Lock toggles the flag: browsers do not reliably tell the lock's
// own state, and the page's button shows the flag.
bool IsScrollLockKey(std::string_view code, std::string_view key);

}  // namespace host
