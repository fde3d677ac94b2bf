// Fakes and a scripted player for driving the model the way the program does.
#pragma once

#include <cstdint>
#include <ostream>
#include <random>
#include <string>
#include <vector>

#include "game/clock.h"
#include "game/game_state.h"
#include "game/market.h"
#include "game/month_close.h"
#include "game/random.h"
#include "tests/support/game_play.h"

namespace game {

// What a failed comparison of two records shows: where the game stands.
void PrintTo(const GameState& g, std::ostream* os);

}  // namespace game

namespace gametest {

// Every reading gives the same time: consecutive reseeds repeat their draws.
struct FixedClock : game::GameClock {
  explicit FixedClock(game::TimeOfDay t = {10, 0, 0, 0}) : time(t) {}
  game::TimeOfDay Now() override { return time; }
  game::TimeOfDay time;
};

using gameplay::SteppingClock;

// Records the close's calls to the screens, and what the offers table would show.
struct RecordingUi : game::MonthCloseUi {
  void AdvanceMonth(game::GameState& g) override;
  void PricesChanged() override { ++pricesChanged; }
  void ShowOffers(game::GameState& g) override;
  int pricesChanged = 0;  // the board's redraws asked for
  std::vector<std::string> calls;
  std::vector<int> monthOfYearSeen;
  std::vector<game::Company> offersShown;  // the six companies at ShowOffers
};

using gameplay::ConfirmOrders;
using gameplay::NewYearTick;
using gameplay::StartGame;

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
