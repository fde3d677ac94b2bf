/*
 * Turns SDL keycodes and modifier bits into PC keys and shift bits by searching two constant
 * tables. NamedKeyFor reports a key in neither usable table as nullopt, which lets
 * SdlHost::KeyDown go on to Ctrl/Alt combinations or leave the key to the text event.
 */
#include "platform/host/sdl/sdl_keys.h"

#include "platform/host/host_api.h"

namespace pc {
namespace {

struct KeyMapping {
  SDL_Keycode sym;
  PcKey key;
};

// These match whatever Num Lock says, which is why the keypad's Enter is here and not in
// KEYPAD_KEYS.
constexpr KeyMapping NAMED_KEYS[] = {
    {SDLK_F1, PcKey::F1},
    {SDLK_F2, PcKey::F2},
    {SDLK_F3, PcKey::F3},
    {SDLK_F4, PcKey::F4},
    {SDLK_F5, PcKey::F5},
    {SDLK_F6, PcKey::F6},
    {SDLK_F7, PcKey::F7},
    {SDLK_F8, PcKey::F8},
    {SDLK_F9, PcKey::F9},
    {SDLK_F10, PcKey::F10},
    {SDLK_HOME, PcKey::Home},
    {SDLK_UP, PcKey::Up},
    {SDLK_PAGEUP, PcKey::PgUp},
    {SDLK_LEFT, PcKey::Left},
    {SDLK_RIGHT, PcKey::Right},
    {SDLK_END, PcKey::End},
    {SDLK_DOWN, PcKey::Down},
    {SDLK_PAGEDOWN, PcKey::PgDn},
    {SDLK_INSERT, PcKey::Ins},
    {SDLK_DELETE, PcKey::Del},
    {SDLK_TAB, PcKey::Tab},
    {SDLK_RETURN, PcKey::Enter},
    {SDLK_KP_ENTER, PcKey::Enter},
    {SDLK_ESCAPE, PcKey::Esc},
    {SDLK_BACKSPACE, PcKey::Backspace},
};

// The keypad's second meanings, without Num Lock.
constexpr KeyMapping KEYPAD_KEYS[] = {
    {SDLK_KP_7, PcKey::Home},     {SDLK_KP_8, PcKey::Up},    {SDLK_KP_9, PcKey::PgUp},
    {SDLK_KP_4, PcKey::Left},     {SDLK_KP_6, PcKey::Right}, {SDLK_KP_1, PcKey::End},
    {SDLK_KP_2, PcKey::Down},     {SDLK_KP_3, PcKey::PgDn},  {SDLK_KP_0, PcKey::Ins},
    {SDLK_KP_PERIOD, PcKey::Del},
};

}  // namespace

std::optional<PcKey> NamedKeyFor(SDL_Keycode sym, uint16_t mod) {
  for (const KeyMapping& m : NAMED_KEYS) {
    if (m.sym == sym) return m.key;
  }
  // With Num Lock on, SDLK_KP_8 falls through to nullopt; with it off, it gives PcKey::Up.
  if (!(mod & KMOD_NUM)) {
    for (const KeyMapping& m : KEYPAD_KEYS) {
      if (m.sym == sym) return m.key;
    }
  }
  return std::nullopt;
}

uint8_t ShiftKeysFor(uint16_t mod) {
  // KMOD_CTRL and KMOD_ALT each cover both sides; only Shift is passed as separate left and right
  // masks.
  return ShiftKeysFrom(mod, {KMOD_LSHIFT, KMOD_RSHIFT, KMOD_CTRL, KMOD_ALT});
}

}  // namespace pc
