// The calendar's share of the game record. The shell's calendar steps draw the
// month name and the year; these do the bookkeeping and say what to draw.
#pragma once

#include "game/game_state.h"

namespace game {

inline constexpr int MONTHS_PER_YEAR = 12;

// One month step: monthOfYear + 1, and the month name moves on (12 wraps to 1).
// Returns the index 1..12 of the name to show now (the one before the move).
int AdvanceCalendarMonth(GameState& g);

// One year step: monthOfYear back to 1, and the year moves on. Returns the
// year to show now.
int AdvanceCalendarYear(GameState& g);

// The December close has left monthOfYear at 13 and the year step is still
// to come.
bool YearTurnDue(const GameState& g);

}  // namespace game
