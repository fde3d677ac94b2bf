#include "browser/browser_keys.h"

#include <array>

#include "windows/key_codes.h"

namespace browser {
namespace {

// Whether the key acts with Scroll Lock on, off, or either way.
enum class Lock : uint8_t { Any, Off, On };
using enum Lock;

struct BrowserKey {
  bool extended;
  uint8_t code;  // the character, or the extended key's scan code
  Lock scrollLock;
  bool textTopicOnly;
  KeyAction action;
};

constexpr uint8_t SCAN_SHIFT_TAB = 15, SCAN_ALT_F1 = 104;
constexpr uint8_t SCAN_UP = 72, SCAN_LEFT = 75, SCAN_RIGHT = 77, SCAN_DOWN = 80;

constexpr std::array<BrowserKey, 11> BROWSER_KEYS = {{
    {false, win::KEY_ESC, Any, false, KeyAction::Close},
    {false, win::KEY_TAB, Any, true, KeyAction::NextLink},
    {true, SCAN_SHIFT_TAB, Any, true, KeyAction::PrevLink},
    {false, win::KEY_ENTER, Any, true, KeyAction::Follow},
    {true, SCAN_ALT_F1, Any, false, KeyAction::Back},
    {true, SCAN_UP, Off, false, KeyAction::ScrollUp},
    {true, SCAN_DOWN, Off, false, KeyAction::ScrollDown},
    {true, SCAN_UP, On, false, KeyAction::Move},
    {true, SCAN_DOWN, On, false, KeyAction::Move},
    {true, SCAN_LEFT, On, false, KeyAction::Move},
    {true, SCAN_RIGHT, On, false, KeyAction::Move},
}};

// Key codes carry their modifier in the thousands (see ReadKeyCode): an
// extended key is 1000..5999, and 4000 + scan code means Scroll Lock was on.
constexpr uint16_t THOUSAND = 1000;
constexpr uint16_t SCROLL_LOCK_EXTENDED = 4;

bool Matches(const BrowserKey& k, uint16_t keyCode) {
  const int thousands = keyCode / THOUSAND;
  const bool extended = thousands >= 1 && thousands <= 5;
  const bool lock = extended && thousands == SCROLL_LOCK_EXTENDED;
  if (k.extended != extended || k.code != keyCode % THOUSAND) return false;
  return k.scrollLock == Any || (k.scrollLock == On) == lock;
}

}  // namespace

std::optional<KeyAction> BrowserKeyAction(uint16_t keyCode, bool textTopic) {
  for (const BrowserKey& k : BROWSER_KEYS) {
    if (!Matches(k, keyCode)) continue;
    if (k.textTopicOnly && !textTopic) return std::nullopt;
    return k.action;
  }
  return std::nullopt;
}

}  // namespace browser
