// Fakes and a scripted player for driving the model the way the program does.
#pragma once

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "game/clock.h"
#include "game/game_state.h"
#include "game/market.h"
#include "game/month_close.h"
#include "game/random.h"

namespace gametest {

// Every reading gives the same time: consecutive reseeds repeat their draws.
struct FixedClock : game::GameClock {
  explicit FixedClock(game::TimeOfDay t = {10, 0, 0, 0}) : time(t) {}
  game::TimeOfDay Now() override { return time; }
  game::TimeOfDay time;
};

// One hundredth further at every reading.
struct SteppingClock : game::GameClock {
  explicit SteppingClock(int32_t start = 10 * 360000) : hundredths(start) {}
  game::TimeOfDay Now() override;
  int32_t hundredths;
};

// Records the close's calls to the screens, and what the offers table would show.
struct RecordingUi : game::MonthCloseUi {
  void AdvanceMonth(game::GameState& g) override;
  void ShowOffers(game::GameState& g) override;
  std::vector<std::string> calls;
  std::vector<int> monthOfYearSeen;
  std::vector<game::Company> offersShown;  // the six companies at ShowOffers
};

// Start-up's share of the model: both halves of the new game, then the
// calendar's first month and year steps.
void StartGame(game::GameState& g, game::Market& market);

// What confirming does: copies the slot of every company's mode.
void ConfirmOrders(game::GameState& g);

// The clock tick's year step after a December close.
void NewYearTick(game::GameState& g);

// The whole record as text, for comparing states bit for bit.
std::string Dump(const game::GameState& g);

// A generator whose next draw sees `nextSeed` (so Random(n) gives
// (nextSeed * n) >> 32): forces a chosen outcome.
game::RandomState SeedBefore(uint32_t nextSeed);

// The order desk's player: random orders within the desk's limits (slot
// quantities and prices, cash held back for a standing buy order).
struct DeskPlayer {
  explicit DeskPlayer(uint32_t seed) : rng(seed) {}
  void PlaceOrders(game::GameState& g);
  std::mt19937 rng;
};

}  // namespace gametest
