// What the program tells viewers outside the picture (pc::SetStatusLine):
// the month and the cash after a close, the capital in the report.
#pragma once

#include "game/game_state.h"

namespace shell {

// After a month close: the month the calendar now shows and the cash.
void PublishMonthStatus(const game::GameState& g);
// With the report: the capital at the start and now.
void PublishReportStatus(const game::GameState& g);

}  // namespace shell
