/*
 * Keeps the one ShellState in a function-local static, built on first use, and hands out
 * references to its parts. ResetShell assigns into that same object, so references taken earlier
 * stay valid.
 */
#include "shell/shell_state.h"

#include "platform/clock.h"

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
ScreenFlags& Screen() {
  return Shell().screen;
}

void ResetShell() {
  ShellState& s = Shell();
  s.game = game::GameState{};
  s.market.random = game::RandomState{};
  s.market.tradable = 0;
  s.screen = ScreenFlags{};
}

}  // namespace shell
