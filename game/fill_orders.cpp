#include "game/fill_orders.h"

#include <algorithm>

#include "game/volume.h"

namespace game {

namespace {

// How much of the available `volume` an order whose price ratio (in the
// player's favour the larger) is r gets: nothing below half, about half or
// less up to 1, most up to 1.5, all beyond.
int64_t Fill(int64_t volume, double r, RandomState& random) {
  switch (Trunc(r)) {
    case 0:
      if (r < 0.5) return 0;
      return volume / 2 - Random(random, volume / 2);
    case 1:
      if (r > 1.5) return volume;
      return volume - Random(random, volume / 3);
    default:
      return volume;
  }
}

}  // namespace

int32_t HoldingRoom(const Company& c, int month) {
  return static_cast<int32_t>(VOLUME_MAX - c.holdings[month]);
}

void FillOrders(GameState& g, Market& market, int c) {
  Company& company = g.company(c);
  RandomState& random = market.random;
  Reseed(market);
  const double last = company.priceWindow[NewestPriceSlot(g)];

  int64_t bought = std::min(company.playerBuyVolume, company.supply);
  int64_t sold = std::min(company.playerSellVolume, company.demand);
  if (company.playerBuyVolume > 0) {
    sold = 0;
    if (market.tradable == 0 || company.buyQty == 0) {
      bought = 0;
    } else {
      bought = Fill(bought, company.execBuyPrice / last, random);
      // A bid under half the last price finds no seller at all.
      if (Trunc(last / 2) > company.execBuyPrice) bought = 0;
      if (bought < 0) bought = 0;
      // Only what the holding can take is bought, and so paid for.
      bought = std::min<int64_t>(bought, HoldingRoom(company, g.month - 1));
    }
    company.unfilledQty = static_cast<int32_t>(company.playerBuyVolume - bought);
  } else {
    bought = 0;
    if (market.tradable == 0 || company.sellQty == 0) {
      sold = 0;
    } else {
      sold = Fill(sold, last / company.execSellPrice, random);
      if (sold < 0) sold = 0;
    }
    company.unfilledQty = static_cast<int32_t>(company.playerSellVolume - sold);
  }

  company.holdings[g.month] = SaturateVolume(company.holdings[g.month - 1] + bought - sold);
  g.cash[g.month] -= bought * company.execBuyPrice;

  if (g.monthOfYear == DIVIDEND_MONTH) {
    g.cash[g.month] += company.holdings[g.month] * company.dividend;
    company.dividend = Random(random, Trunc(company.price) + 1) / 3.0 + 1.0;
  }
}

}  // namespace game
