// Making the one game of a run. Start-up calls NewGame before the graphics
// start and StartMarket after the title screen; nothing in between touches
// the game record.
#pragma once

#include <array>
#include <cstdint>

#include "game/game_state.h"
#include "game/market.h"

namespace game {

inline constexpr double START_CASH = 100.0;
inline constexpr int START_YEAR = 1993;
inline constexpr std::array<int16_t, COMPANY_COUNT> START_HOLDINGS = {100, 150, 300, 250, 125, 400};
// The trend a Random(6) draw stands for.
inline constexpr std::array<double, 6> TREND_VALUES = {-0.5, -1.5, -1.0, 1.0, 1.5, 0.5};

// Flags, reset of orders, shocks and cash, the trend schedule, the captions.
void NewGame(GameState& g, Market& market);

// Reseeds, then draws every company's trend for months 1..50.
void DrawTrendSchedule(GameState& g, Market& market);

// Money, counters, starting prices, dividends and volumes, the first window
// entries. Leaves monthOfYear 0: the calendar's first step makes it 1.
void StartMarket(GameState& g, Market& market);

}  // namespace game
