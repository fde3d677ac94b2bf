// The two 16-entry palettes (6-bit EGA colours). The first one is in force
// for the title picture only; the game palette for the rest of the run, and
// every colour index the program names is read through it.
#pragma once

#include <cstdint>

namespace res {

extern const uint8_t FIRST_PALETTE[16];
extern const uint8_t GAME_PALETTE[16];

// What the indices look like under the game palette.
enum : int {
  COLOUR_WHITE = 0,
  COLOUR_LIGHT_YELLOW = 1,
  COLOUR_RED = 2,
  COLOUR_GREEN = 3,
  COLOUR_LIGHT_MAGENTA = 4,
  COLOUR_LIGHT_CYAN = 5,
  COLOUR_DARK_GREY = 6,
  COLOUR_LIGHT_BLUE = 7,
  COLOUR_BLUE = 8,
  COLOUR_LIGHT_GREY = 9,
  COLOUR_CYAN = 10,
  COLOUR_MAGENTA = 11,
  COLOUR_LIGHT_GREEN = 12,
  COLOUR_LIGHT_RED = 13,
  COLOUR_DARK_YELLOW = 14,
  COLOUR_BLACK = 15,
};

void SetFirstPalette();
void SetGamePalette();

}  // namespace res
