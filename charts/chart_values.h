// The per-company values a bar chart shows, filled by the chart windows just
// before they draw. The only state the charts keep.
#pragma once

#include <array>

#include "game/game_state.h"

namespace charts {

// Indexed by company 1..6; [0] unused.
extern std::array<double, game::COMPANY_COUNT + 1> chartValues;

}  // namespace charts
