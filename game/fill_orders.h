// One company's fills at the month close: how much of the player's order the
// market takes at its price, the new holdings and cash, and in December the
// dividend.
#pragma once

#include <cstdint>

#include "game/game_state.h"
#include "game/market.h"

namespace game {

inline constexpr int DIVIDEND_MONTH = 12;

// The most shares company c's holding of `month` can still take. Holdings are
// 16-bit and stop at their bound, so a share bought past it would be paid for
// and never delivered: the fills and the order desk both keep within it.
int32_t HoldingRoom(const Company& c, int month);

// Company c = 1..6. Reseeds first. Runs right after MarketMove of the same
// company and reads the volumes and market.tradable it left.
void FillOrders(GameState& g, Market& market, int c);

}  // namespace game
