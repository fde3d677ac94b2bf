// The BIOS keyboard as the program uses it: the buffer of (character, scan
// code) pairs and the flag byte at 0040h:0017h. The hosts fill the buffer
// through platform/host/host_api.h.
#pragma once

#include <cstdint>

#include "platform/keyboard_flags.h"

namespace pc {

// Both poll the host.
bool KeyPressed();
// Blocks until a key is there. An extended key is 0, then its scan code.
uint8_t ReadKey();

// A key read whole: for an extended key (character 0) its scan code too,
// so that no half of it is left for the next read.
struct WholeKey {
  uint8_t character = 0;
  uint8_t scanCode = 0;  // only for an extended key
};
WholeKey ReadWholeKey();

}  // namespace pc
