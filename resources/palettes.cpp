#include "resources/palettes.h"

#include "platform/graph.h"

namespace res {

// The two differ only in entries 0 and 15: black and white trade places.
const uint8_t FIRST_PALETTE[16] = {0, 62, 4, 2, 61, 59, 56, 57, 1, 7, 3, 5, 58, 60, 14, 63};
const uint8_t GAME_PALETTE[16] = {63, 62, 4, 2, 61, 59, 56, 57, 1, 7, 3, 5, 58, 60, 14, 0};

void SetFirstPalette() {
  pc::SetAllPalette(FIRST_PALETTE);
}
void SetGamePalette() {
  pc::SetAllPalette(GAME_PALETTE);
}

}  // namespace res
