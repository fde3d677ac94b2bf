/*
 * Turns one company's confirmed order into its next market price. Supply and demand first take a
 * random walk, then the player's volume is added, and the changes since last month go through the
 * price formula. A trend push and a shock follow, and the final limits are applied last. The price
 * field holds the player's order price on entry and the market price on exit, so the last market
 * price is read from priceWindow.
 */
#include "game/market_move.h"

#include <cmath>

#include "game/volume.h"

namespace game {

namespace {

// The walk of step size NearestInt(trend) x Random(volume / 3 + 1), topped up
// when it runs nearly dry.
int16_t WalkVolume(int16_t volume, int64_t direction, RandomState& random) {
  volume = SaturateVolume(volume + direction * Random(random, volume / 3 + 1));
  if (volume <= 10) volume = SaturateVolume(volume + Random(random, 10));
  return volume;
}

// Other traders never offer more shares than the player does not hold.
void CapSupply(Company& company, int16_t held, int64_t direction, RandomState& random) {
  // Up to six random steps are tried, then supply is set to exactly what the player does not hold:
  // with 1000 issued and 100 held, 900.
  for (int tries = 0; held + company.supply > company.sharesIssued; ++tries) {
    if (tries > 5) {
      company.supply = SaturateVolume(company.sharesIssued - held);
      break;
    }
    company.supply =
        SaturateVolume(company.supply + direction * Random(random, company.supply / 2));
  }
}

}  // namespace

double NewMarketPrice(double last, int dDemand, int dSupply, double p1, double p2,
                      int sharesIssued) {
  // A company without shares has no market.
  if (sharesIssued == 0) return 0.0;
  // With last 10, demand up 20, supply unchanged and 1000 shares issued, p1 = 10 gives 10.2, while
  // a bid of 12 makes p1 24 and gives 10.48.
  return last * (1 + (dDemand * p1 / last - dSupply * last / p2) / sharesIssued);
}

void MarketMove(GameState& g, Market& market, int c) {
  Company& company = g.company(c);
  RandomState& random = market.random;
  Reseed(market);
  const int lastSlot = NewestPriceSlot(g);
  const double last = company.priceWindow[lastSlot];

  // Taken before the walk, so the differences below cover both the walk and the player's order.
  const int16_t oldDemand = company.demand;
  const int16_t oldSupply = company.supply;
  const int64_t walk = NearestInt(company.trend[g.month]);
  company.demand = WalkVolume(company.demand, walk, random);
  const int64_t direction = Random(random, 2) == 1 ? 1 : -1;
  company.supply = WalkVolume(company.supply, -walk, random);
  CapSupply(company, company.holdings[g.month], direction, random);
  if (company.supply < 0) company.supply = 0;
  if (company.demand < 0) company.demand = 0;

  company.playerBuyVolume = company.orderMode == ORDER_BUY ? SaturateVolume(company.buyQty) : 0;
  company.playerSellVolume = company.orderMode == ORDER_SELL ? SaturateVolume(company.sellQty) : 0;
  // Tested before the floor is applied below, since a zero order price would become 0.1 there. At
  // zero the player's volume counts for nothing.
  market.tradable = company.price != 0.0 ? 1 : 0;
  const int16_t newDemand =
      SaturateVolume(company.demand + company.playerBuyVolume * market.tradable);
  const int16_t newSupply =
      SaturateVolume(company.supply + company.playerSellVolume * market.tradable);
  company.offered = newSupply;
  const int16_t dDemand = SaturateVolume(newDemand - oldDemand);
  const int16_t dSupply = SaturateVolume(newSupply - oldSupply);

  company.execBuyPrice = company.price;
  company.execSellPrice = company.price;
  // The execution prices above keep the unfloored order price; the floor keeps p2, a divisor,
  // above zero for a sale.
  if (company.price < PRICE_FLOOR) company.price = PRICE_FLOOR;

  // A bid weighs in at twice its price on the demand side, an ask at twice
  // its price against the supply side.
  Real48 p1 = last;
  Real48 p2 = last;
  if (company.orderMode == ORDER_BUY) p1 = 2 * company.price;
  if (company.orderMode == ORDER_SELL) p2 = 2 * company.price;

  company.price = NewMarketPrice(last, dDemand, dSupply, p1, p2, company.sharesIssued);
  if (company.price < PRICE_FLOOR) company.price = PRICE_FLOOR;
  if (company.price > PRICE_FORMULA_CAP) company.price = PRICE_FORMULA_CAP;

  // A price that has barely moved for two periods gets a push along the trend.
  if (g.periodCount > 3) {
    const double prev = company.priceWindow[lastSlot - 1];
    const double price = company.price;
    // Barely moved means by less than 5% of the new price. From 10 to 10.3 the bound is 0.515; if
    // the move before was also below it, a trend of 1.5 adds 1.545.
    if (price / 20 > std::fabs(last - price) && price / 20 > std::fabs(last - prev)) {
      company.price = price + company.trend[g.month] * price / 10;
    }
  }

  Real48& shock = company.priceShock[g.periodCount];
  // Zero means no news has written this period. At price 12.7 the draw is 0..12, so the shock is
  // at most 2.4 before the trend gives it sign and size.
  if (shock == 0.0) {
    shock = Random(random, Trunc(company.price + 1)) / 5.0;
    shock = shock * company.trend[g.periodCount];
  }
  company.price = company.price + shock;

  // The month's move is held to a third of the last price: from 9 it stays within 6..12.
  const double limit = last / 3;
  if (std::fabs(company.price - last) > limit) {
    company.price = company.price > last ? last + limit : last - limit;
  }
  if (company.price < PRICE_FLOOR) company.price = PRICE_FLOOR + Random(random, 10) / 10.0;
  if (company.price > PRICE_CAP) company.price = PRICE_CAP - Random(random, 100);

  // The player's volume stays in the stored figures, so next month's walk starts from it.
  company.demand = newDemand;
  company.supply = newSupply;
}

}  // namespace game
