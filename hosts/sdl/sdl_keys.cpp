/*
 * Translates SDL key symbols and modifier bits into the program's named keys and shift flags.
 * NamedKeyFor searches two constant tables in turn, the second just when Num Lock is off, and a
 * key found in neither gives nullopt, so the caller can handle it as a character.
 */
#include "hosts/sdl/sdl_keys.h"

#include "platform/host_api.h"

namespace host {
namespace {

struct KeyMapping {
  SDL_Keycode sym;
  pc::PcKey key;
};

constexpr KeyMapping NAMED_KEYS[] = {
    {SDLK_F1, pc::PcKey::F1},
    {SDLK_F2, pc::PcKey::F2},
    {SDLK_F3, pc::PcKey::F3},
    {SDLK_F4, pc::PcKey::F4},
    {SDLK_F5, pc::PcKey::F5},
    {SDLK_F6, pc::PcKey::F6},
    {SDLK_F7, pc::PcKey::F7},
    {SDLK_F8, pc::PcKey::F8},
    {SDLK_F9, pc::PcKey::F9},
    {SDLK_F10, pc::PcKey::F10},
    {SDLK_HOME, pc::PcKey::Home},
    {SDLK_UP, pc::PcKey::Up},
    {SDLK_PAGEUP, pc::PcKey::PgUp},
    {SDLK_LEFT, pc::PcKey::Left},
    {SDLK_RIGHT, pc::PcKey::Right},
    {SDLK_END, pc::PcKey::End},
    {SDLK_DOWN, pc::PcKey::Down},
    {SDLK_PAGEDOWN, pc::PcKey::PgDn},
    {SDLK_INSERT, pc::PcKey::Ins},
    {SDLK_DELETE, pc::PcKey::Del},
    {SDLK_TAB, pc::PcKey::Tab},
    {SDLK_RETURN, pc::PcKey::Enter},
    {SDLK_KP_ENTER, pc::PcKey::Enter},
    {SDLK_ESCAPE, pc::PcKey::Esc},
    {SDLK_BACKSPACE, pc::PcKey::Backspace},
};

// The keypad's second meanings, without Num Lock.
constexpr KeyMapping KEYPAD_KEYS[] = {
    {SDLK_KP_7, pc::PcKey::Home},     {SDLK_KP_8, pc::PcKey::Up},    {SDLK_KP_9, pc::PcKey::PgUp},
    {SDLK_KP_4, pc::PcKey::Left},     {SDLK_KP_6, pc::PcKey::Right}, {SDLK_KP_1, pc::PcKey::End},
    {SDLK_KP_2, pc::PcKey::Down},     {SDLK_KP_3, pc::PcKey::PgDn},  {SDLK_KP_0, pc::PcKey::Ins},
    {SDLK_KP_PERIOD, pc::PcKey::Del},
};

}  // namespace

// SDLK_KP_8 gives Up with Num Lock off and nullopt with it on, while SDLK_UP gives Up either way.
std::optional<pc::PcKey> NamedKeyFor(SDL_Keycode sym, uint16_t mod) {
  for (const KeyMapping& m : NAMED_KEYS) {
    if (m.sym == sym) return m.key;
  }
  if (!(mod & KMOD_NUM)) {
    for (const KeyMapping& m : KEYPAD_KEYS) {
      if (m.sym == sym) return m.key;
    }
  }
  return std::nullopt;
}

bool IsScrollLockKey(SDL_Keycode sym) {
  // F12 acts as a second Scroll Lock, so it has no entry in NAMED_KEYS.
  return sym == SDLK_SCROLLLOCK || sym == SDLK_F12;
}

uint8_t ShiftKeysFor(uint16_t mod) {
  // The two Shift keys are passed separately; KMOD_CTRL and KMOD_ALT each cover the left and right
  // key together.
  return pc::ShiftKeysFrom(mod, {KMOD_LSHIFT, KMOD_RSHIFT, KMOD_CTRL, KMOD_ALT});
}

}  // namespace host
