// The two rolling windows: every company's prices and the player's capital.
#pragma once

#include "game/game_state.h"

namespace game {

// Records every company's price as its newest priceWindow entry; periodCount + 1.
void UpdatePriceWindow(GameState& g);

// Records the capital (cash plus the holdings at the newest window prices) as
// the newest capitalWindow entry; at month 0 it is also initialCapital.
void UpdateCapitalWindow(GameState& g);

}  // namespace game
