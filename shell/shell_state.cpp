/*
 * Keeps the process-wide ShellState in one function-local static, built on the first call to
 * Shell(), and serves its parts through short accessors.
 */
#include "shell/shell_state.h"

#include "platform/clock.h"
#include "shell/window_hooks.h"

namespace shell {

game::TimeOfDay PcClock::Now() {
  const pc::TimeOfDay t = pc::GetTime();
  return {t.hour, t.minute, t.second, t.hundredths};
}

ShellState& Shell() {
  static ShellState state;
  return state;
}

game::GameState& Game() {
  return Shell().game;
}
game::Market& GameMarket() {
  return Shell().market;
}
game::MonthCloseUi& MonthCloseScreens() {
  return Shell().monthCloseUi;
}
win::WindowId& PreviousWindow() {
  return Shell().previousWindow;
}

void RunMonthClose() {
  game::MonthClose(Game(), GameMarket(), MonthCloseScreens());
}

void ResetShell() {
  ShellState& s = Shell();
  s.game = game::GameState{};
  // Reset field by field: the clock given to the market at construction stays bound.
  s.market.random = game::RandomState{};
  s.market.tradable = 0;
  s.previousWindow = 0;
  InstallWindowHooks();
}

}  // namespace shell
