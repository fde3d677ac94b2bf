// Driving the model through whole games the way the program does, for the
// tests, the benchmark and the chart preview.
#pragma once

#include <cstdint>

#include "game/clock.h"
#include "game/game_state.h"
#include "game/market.h"
#include "game/month_close.h"

namespace gameplay {

// One hundredth further at every reading, as a fast real clock would be.
struct SteppingClock : game::GameClock {
  explicit SteppingClock(int32_t start = 10 * 360000) : hundredths(start) {}
  game::TimeOfDay Now() override;
  int32_t hundredths;
};

// Start-up's share of the model: both halves of the new game, then the
// calendar's first month and year steps.
void StartGame(game::GameState& g, game::Market& market);

// What confirming does: copies the slot of every company's mode.
void ConfirmOrders(game::GameState& g);

// The clock tick's year step after a December close.
void NewYearTick(game::GameState& g);

// A player who buys and sells a little every month, with its own generator so
// that the market's draws stay the game's.
struct ModestPlayer {
  explicit ModestPlayer(uint32_t seed) : seed(seed) {}
  // One order per company within the cash and the holdings, cash held back.
  void PlaceOrders(game::GameState& g);
  uint32_t Next(uint32_t n);
  uint32_t seed;
};

// One month as the main loop plays it: the market step on the confirming
// key, the orders, the close, and the new year's tick.
void PlayMonth(game::GameState& g, game::Market& market, game::MonthCloseUi& ui,
               ModestPlayer& player);

}  // namespace gameplay
