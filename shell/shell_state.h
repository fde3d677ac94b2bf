// The program's one game and the shell's own state: the process-wide
// GameState, the model's context (clock, generator) and the screen flags.
#pragma once

#include <array>

#include "game/clock.h"
#include "game/game_state.h"
#include "game/market.h"
#include "windows/window_table.h"

namespace shell {

// The model's clock: the virtual PC's time of day.
struct PcClock : game::GameClock {
  game::TimeOfDay Now() override;
};

// What the screens keep apart from the game: which menu commands' windows
// are in use, and the redraws a month close leaves to the idle passes.
struct ScreenFlags {
  // By window: its menu command runs or has it open, and may not open it
  // again (see the menu commands' table for whose flag is whose).
  std::array<bool, win::WINDOW_COUNT + 1> menuBusy{};
  bool boardDirty = false;   // the trading window's panels wait for a redraw
  bool quotesDirty = false;  // the quotes' value columns wait for a redraw
};

struct ShellState {
  game::GameState game;
  PcClock clock;
  game::Market market{clock};
  ScreenFlags screen;
};

ShellState& Shell();
game::GameState& Game();
game::Market& GameMarket();
ScreenFlags& Screen();

// Back to the program's start: a fresh game record and fresh screen flags.
void ResetShell();

}  // namespace shell
