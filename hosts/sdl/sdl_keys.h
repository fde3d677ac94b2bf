// SDL key events -> the PC keyboard's keys and shift state.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <optional>

#include "platform/host_api.h"

namespace host {

// The named (non-text) key for `sym`; the keypad's arrows count while Num
// Lock is off.
std::optional<pc::PcKey> NamedKeyFor(SDL_Keycode sym, uint16_t mod);
// KBD_SHIFT_KEYS bits for SDL's modifier state.
uint8_t ShiftKeysFor(uint16_t mod);
// Scroll Lock, or F12 for keyboards that have none: a key the game never
// reads (it knows F1 to F10) and the window's fullscreen key F11 leaves free.
bool IsScrollLockKey(SDL_Keycode sym);

}  // namespace host
