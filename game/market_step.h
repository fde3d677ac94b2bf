// The news turn: in April, August and December one news event is drawn and
// writes its price changes into priceShock ahead of the closes that apply them.
#pragma once

#include "game/game_state.h"
#include "game/market.h"
#include "game/news_events.h"

namespace game {

// Called by the main loop on every input event; returns at once unless a news
// turn is due for the current period.
void MarketStep(GameState& g, Market& market);

// Writes the price changes of `event` for the current periodCount, drawing
// from `random` (already seeded); entries past the last period are dropped.
void ApplyNewsEvent(GameState& g, const NewsEvent& event, RandomState& random);

}  // namespace game
