// What must hold in a soak game: the market's invariants in every state
// dump, the histories from one dump to the next, what each step of the plan
// leaves behind, and a clean end.
#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "tools/soak/soak_script.h"

namespace soak {

// Cash may end a hair below zero where held-back money comes back rounded.
inline constexpr double CASH_ROUNDING = 1e-6;

// The invariants of one dump on its own; each finding is one line.
std::vector<std::string> StateFindings(const nlohmann::json& state);

struct RunOutcome {
  int exitStatus = 0;  // the exit code, or 128 + the signal that killed it
  bool timedOut = false;
  std::string errorOutput;             // everything on standard error
  std::vector<std::string> leftovers;  // temporary files and other strays after the end
  std::vector<std::optional<nlohmann::json>> dumps;  // by the plan's dumps; empty: not written
  std::vector<std::string> unreadable;               // dumps written but not JSON
};

// Every finding of the game, in the order of the dumps; empty when it passed.
std::vector<std::string> CheckGame(const GamePlan& plan, const RunOutcome& run);

}  // namespace soak
