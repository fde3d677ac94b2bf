#include "hosts/web/web_keys.h"

#include <string>

#include "platform/host_api.h"

namespace host {
namespace {

struct CodeMapping {
  std::string_view name;
  pc::PcKey key;
};

// KeyboardEvent.code of the named keys.
constexpr CodeMapping NAMED_CODES[] = {
    {"F1", pc::PcKey::F1},
    {"F2", pc::PcKey::F2},
    {"F3", pc::PcKey::F3},
    {"F4", pc::PcKey::F4},
    {"F5", pc::PcKey::F5},
    {"F6", pc::PcKey::F6},
    {"F7", pc::PcKey::F7},
    {"F8", pc::PcKey::F8},
    {"F9", pc::PcKey::F9},
    {"F10", pc::PcKey::F10},
    {"Home", pc::PcKey::Home},
    {"ArrowUp", pc::PcKey::Up},
    {"PageUp", pc::PcKey::PgUp},
    {"ArrowLeft", pc::PcKey::Left},
    {"ArrowRight", pc::PcKey::Right},
    {"End", pc::PcKey::End},
    {"ArrowDown", pc::PcKey::Down},
    {"PageDown", pc::PcKey::PgDn},
    {"Insert", pc::PcKey::Ins},
    {"Delete", pc::PcKey::Del},
    {"Tab", pc::PcKey::Tab},
    {"Enter", pc::PcKey::Enter},
    {"NumpadEnter", pc::PcKey::Enter},
    {"Escape", pc::PcKey::Esc},
    {"Backspace", pc::PcKey::Backspace},
    {"Space", pc::PcKey::Space},
};

// KeyboardEvent.key of the same keys where it differs from the code: the
// keypad without Num Lock keeps its code ("Numpad8") and brings the key
// ("ArrowUp"); synthetic events bring a key and no code at all.
constexpr CodeMapping NAMED_KEYS[] = {
    {"Home", pc::PcKey::Home},        {"ArrowUp", pc::PcKey::Up},
    {"PageUp", pc::PcKey::PgUp},      {"ArrowLeft", pc::PcKey::Left},
    {"ArrowRight", pc::PcKey::Right}, {"End", pc::PcKey::End},
    {"ArrowDown", pc::PcKey::Down},   {"PageDown", pc::PcKey::PgDn},
    {"Insert", pc::PcKey::Ins},       {"Delete", pc::PcKey::Del},
    {"Tab", pc::PcKey::Tab},          {"Enter", pc::PcKey::Enter},
    {"Escape", pc::PcKey::Esc},       {"Backspace", pc::PcKey::Backspace},
};

std::optional<pc::PcKey> Find(const auto& table, std::string_view name) {
  for (const CodeMapping& m : table) {
    if (m.name == name) return m.key;
  }
  return std::nullopt;
}

std::optional<pc::PcKey> NamedKeyFor(std::string_view code, std::string_view key) {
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
  const auto d = pc::DecodeUtf8(key);
  if (!d || d->length != key.size()) return std::nullopt;  // a name such as "Shift"
  return pc::Cp866FromUnicode(d->codePoint);
}

uint8_t ShiftKeysFor(int mods) {
  return pc::ShiftKeysFrom(static_cast<unsigned>(mods),
                           {WEB_LEFT_SHIFT, WEB_RIGHT_SHIFT, WEB_CTRL, WEB_ALT});
}

}  // namespace

std::optional<WebKeyPress> TranslateWebKey(std::string_view code, std::string_view key, int mods) {
  // AltGr types the layout's third level; the Ctrl and Alt it sets are not
  // the player's.
  if (mods & WEB_ALT_GRAPH) mods &= ~(WEB_CTRL | WEB_ALT);
  const uint8_t shiftKeys = ShiftKeysFor(mods);
  if (auto named = NamedKeyFor(code, key))
    return WebKeyPress{pc::TranslateNamedKey(*named, shiftKeys), shiftKeys};
  if (mods & (WEB_CTRL | WEB_ALT)) {
    if (auto c = CharacterOnKey(code))
      return WebKeyPress{pc::TranslateCharacter(*c, shiftKeys), shiftKeys};
    return std::nullopt;
  }
  // Shift is in the character already ('A', 'Д').
  if (auto c = TypedCharacter(key)) return WebKeyPress{pc::TranslateCharacter(*c, 0), shiftKeys};
  return std::nullopt;
}

bool IsScrollLockKey(std::string_view code, std::string_view key) {
  return code == "ScrollLock" || (code.empty() && key == "ScrollLock");
}

}  // namespace host
