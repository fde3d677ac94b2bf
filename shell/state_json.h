// The state dump of the headless runner: the whole game record, the clock
// and the window stack as one JSON object.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/game_state.h"

// The window stack as the windows layer reports it (plain window numbers).
struct WindowStackDump {
  int current = 0;
  int depth = 0;
  std::vector<int> stack;  // bottom first; only the first `depth` entries count
};

// Every field under its own name, arrays in full; every number reads back to
// the same double. `clockHundredths` is the virtual time of day.
std::string StateToJson(const game::GameState& g, uint32_t clockHundredths,
                        const WindowStackDump& windows);
