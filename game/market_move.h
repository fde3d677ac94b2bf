// One company's market at the month close: the random walk of supply and
// demand, and the new price from the imbalance, the player's order, the
// stagnation nudge and the shock.
#pragma once

#include "game/game_state.h"
#include "game/market.h"

namespace game {

inline constexpr double PRICE_FLOOR = 0.1;
inline constexpr double PRICE_FORMULA_CAP = 998.0;
inline constexpr double PRICE_CAP = 9998.0;

// The price the imbalance makes of the last price: the change of demand
// weighed by p1 / last, the change of supply by last / p2, per share issued.
double NewMarketPrice(double last, int dDemand, int dSupply, double p1, double p2,
                      int sharesIssued);

// Company c = 1..6. Reseeds first. Runs inside MonthClose, after month has
// advanced and before UpdatePriceWindow; leaves market.tradable for FillOrders.
void MarketMove(GameState& g, Market& market, int c);

}  // namespace game
