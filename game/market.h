// What the rules need besides the game record: the clock every reseed reads,
// the generator's state (one process-wide seed in the original) and the flag
// that MarketMove leaves for the FillOrders of the same company. The shell
// keeps one Market for the run, next to its GameState.
#pragma once

#include <cstdint>

#include "game/clock.h"
#include "game/random.h"

namespace game {

struct Market {
  explicit Market(GameClock& gameClock) : clock(&gameClock) {}

  GameClock* clock;
  RandomState random;
  int16_t tradable = 0;  // 1 when the confirmed price of the company just moved is not 0
};

// Randomize from the clock's time of day.
inline void Reseed(Market& market) {
  Randomize(market.random, market.clock->Now());
}

}  // namespace game
