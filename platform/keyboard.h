// The BIOS keyboard as the program uses it: the buffer of (character, scan
// code) pairs and the flag byte at 0040h:0017h. The hosts fill the buffer
// through platform/host_api.h.
#pragma once

#include <cstdint>

#include "platform/keyboard_flags.h"
#include "platform/wait_point.h"

namespace pc {

bool KeyPressed();
// Blocks until a key is there, each turn of the wait a wait point named
// `waitPoint` (the waiting loop's name). An extended key is 0, then its scan
// code.
uint8_t ReadKey(const char* waitPoint = WAIT_KEY);

// A key read whole: for an extended key (character 0) its scan code too,
// so that no half of it is left for the next read.
struct WholeKey {
  uint8_t character = 0;
  uint8_t scanCode = 0;  // only for an extended key
};
WholeKey ReadWholeKey(const char* waitPoint = WAIT_KEY);

}  // namespace pc
