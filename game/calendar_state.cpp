#include "game/calendar_state.h"

namespace game {

int AdvanceCalendarMonth(GameState& g) {
  g.monthOfYear += 1;
  const int shown = g.monthNameIndex;
  g.monthNameIndex += 1;
  if (g.monthNameIndex == MONTHS_PER_YEAR + 1) g.monthNameIndex = 1;
  return shown;
}

int AdvanceCalendarYear(GameState& g) {
  g.monthOfYear = 1;
  const int shown = g.yearShown;
  g.yearShown += 1;
  return shown;
}

bool YearTurnDue(const GameState& g) {
  return g.monthOfYear == MONTHS_PER_YEAR + 1;
}

}  // namespace game
