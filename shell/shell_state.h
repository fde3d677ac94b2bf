// The program's one game: the process-wide GameState, the model's context
// (clock, generator, the screens the month close calls) and the shell's own
// bits of state.
#pragma once

#include "game/clock.h"
#include "game/game_state.h"
#include "game/market.h"
#include "game/month_close.h"
#include "shell/month_close_screens.h"
#include "windows/window_table.h"

namespace shell {

// The model's clock: the virtual PC's time of day.
struct PcClock : game::GameClock {
  game::TimeOfDay Now() override;
};

struct ShellState {
  game::GameState game;
  PcClock clock;
  game::Market market{clock};
  BoardMonthCloseUi monthCloseUi;
  // The current window at the moment a command opened a new one; the
  // document browser returns to it.
  win::WindowId previousWindow = 0;
};

ShellState& Shell();
game::GameState& Game();
game::Market& GameMarket();
game::MonthCloseUi& MonthCloseScreens();
win::WindowId& PreviousWindow();

// The month close with the process-wide game and its screens.
void RunMonthClose();

// Back to the program's start (tests): a fresh game record, and the window
// manager's hooks installed.
void ResetShell();

}  // namespace shell
