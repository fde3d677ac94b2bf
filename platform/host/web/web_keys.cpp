#include "platform/host/web/web_keys.h"

#include <string>

#include "platform/cp866.h"
#include "platform/host/host_api.h"

namespace pc {
namespace {

struct CodeMapping {
  std::string_view name;
  PcKey key;
};

// KeyboardEvent.code of the named keys.
constexpr CodeMapping NAMED_CODES[] = {
    {"F1", PcKey::F1},
    {"F2", PcKey::F2},
    {"F3", PcKey::F3},
    {"F4", PcKey::F4},
    {"F5", PcKey::F5},
    {"F6", PcKey::F6},
    {"F7", PcKey::F7},
    {"F8", PcKey::F8},
    {"F9", PcKey::F9},
    {"F10", PcKey::F10},
    {"Home", PcKey::Home},
    {"ArrowUp", PcKey::Up},
    {"PageUp", PcKey::PgUp},
    {"ArrowLeft", PcKey::Left},
    {"ArrowRight", PcKey::Right},
    {"End", PcKey::End},
    {"ArrowDown", PcKey::Down},
    {"PageDown", PcKey::PgDn},
    {"Insert", PcKey::Ins},
    {"Delete", PcKey::Del},
    {"Tab", PcKey::Tab},
    {"Enter", PcKey::Enter},
    {"NumpadEnter", PcKey::Enter},
    {"Escape", PcKey::Esc},
    {"Backspace", PcKey::Backspace},
    {"Space", PcKey::Space},
};

// KeyboardEvent.key of the same keys where it differs from the code: the
// keypad without Num Lock keeps its code ("Numpad8") and brings the key
// ("ArrowUp"); synthetic events bring a key and no code at all.
constexpr CodeMapping NAMED_KEYS[] = {
    {"Home", PcKey::Home},        {"ArrowUp", PcKey::Up},
    {"PageUp", PcKey::PgUp},      {"ArrowLeft", PcKey::Left},
    {"ArrowRight", PcKey::Right}, {"End", PcKey::End},
    {"ArrowDown", PcKey::Down},   {"PageDown", PcKey::PgDn},
    {"Insert", PcKey::Ins},       {"Delete", PcKey::Del},
    {"Tab", PcKey::Tab},          {"Enter", PcKey::Enter},
    {"Escape", PcKey::Esc},       {"Backspace", PcKey::Backspace},
};

std::optional<PcKey> Find(const auto& table, std::string_view name) {
  for (const CodeMapping& m : table) {
    if (m.name == name) return m.key;
  }
  return std::nullopt;
}

std::optional<PcKey> NamedKeyFor(std::string_view code, std::string_view key) {
  if (auto k = Find(NAMED_CODES, code)) return k;
  if (code.empty()) {
    if (auto k = Find(NAMED_CODES, key)) return k;
  }
  if (code.empty() || code.starts_with("Numpad")) return Find(NAMED_KEYS, key);
  return std::nullopt;
}

// The letter or digit on the key's place ("KeyA" -> 'a', "Digit1" -> '1'),
// as the PC saw it whatever the layout.
std::optional<uint8_t> CharacterOnKey(std::string_view code) {
  if (code.size() == 4 && code.starts_with("Key") && code[3] >= 'A' && code[3] <= 'Z') {
    return uint8_t(code[3] - 'A' + 'a');
  }
  if (code.size() == 6 && code.starts_with("Digit") && code[5] >= '0' && code[5] <= '9') {
    return uint8_t(code[5]);
  }
  return std::nullopt;
}

// The one CP866 character `key` types, if it is one character CP866 has.
std::optional<uint8_t> TypedCharacter(std::string_view key) {
  const auto d = DecodeUtf8(key);
  if (!d || d->length != key.size()) return std::nullopt;  // a name such as "Shift"
  return Cp866FromUnicode(d->codePoint);
}

uint8_t ShiftKeysFor(int mods) {
  return ShiftKeysFrom(static_cast<unsigned>(mods),
                       {WEB_LEFT_SHIFT, WEB_RIGHT_SHIFT, WEB_CTRL, WEB_ALT});
}

}  // namespace

std::optional<WebKeyPress> TranslateWebKey(std::string_view code, std::string_view key, int mods) {
  // AltGr types the layout's third level; the Ctrl and Alt it sets are not
  // the player's.
  if (mods & WEB_ALT_GRAPH) mods &= ~(WEB_CTRL | WEB_ALT);
  const uint8_t shiftKeys = ShiftKeysFor(mods);
  if (auto named = NamedKeyFor(code, key))
    return WebKeyPress{TranslateNamedKey(*named, shiftKeys), shiftKeys};
  if (mods & (WEB_CTRL | WEB_ALT)) {
    if (auto c = CharacterOnKey(code))
      return WebKeyPress{TranslateCharacter(*c, shiftKeys), shiftKeys};
    return std::nullopt;
  }
  // Shift is in the character already ('A', 'Д').
  if (auto c = TypedCharacter(key)) return WebKeyPress{TranslateCharacter(*c, 0), shiftKeys};
  return std::nullopt;
}

bool IsScrollLockKey(std::string_view code, std::string_view key) {
  return code == "ScrollLock" || (code.empty() && key == "ScrollLock");
}

}  // namespace pc
