// What a key does in the document browser.
#pragma once

#include <cstdint>
#include <optional>

namespace browser {

enum class KeyAction : uint8_t {
  Close,
  NextLink,
  PrevLink,
  Follow,
  Back,
  ScrollUp,
  ScrollDown,
  Move
};

// The action of key code `keyCode` (as ReadKeyCode makes it); none for a key
// the browser does not know, and for a link key when the topic is not text.
std::optional<KeyAction> BrowserKeyAction(uint16_t keyCode, bool textTopic);

}  // namespace browser
