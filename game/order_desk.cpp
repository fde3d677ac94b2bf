#include "game/order_desk.h"

#include <algorithm>
#include <array>

#include "game/fill_orders.h"

namespace game {

namespace {

// The fields of the slot each mode selects (entry 0 unused).
struct SlotFields {
  // Pointers to members, so one table serves every company.
  int32_t Company::*quantity;
  double Company::*price;
};
constexpr std::array<SlotFields, 4> SLOT_FIELDS = {{
    {&Company::holdQty, &Company::holdPrice},
    {&Company::holdQty, &Company::holdPrice},
    {&Company::buyQty, &Company::buyPrice},
    {&Company::sellQty, &Company::sellPrice},
}};

// The slot that the row's mode selects, for writing.
struct SlotRef {
  int32_t& quantity;
  double& price;
};

// The references point into the company itself, so writing through them changes the order. An
// invalid mode falls back to the hold slot.
SlotRef Selected(Company& c) {
  const SlotFields& f = SLOT_FIELDS[ValidMode(c.orderMode)];
  return {c.*f.quantity, c.*f.price};
}

// Mode after a decrease and after an increase, by mode 1..3 (entry 0 unused).
constexpr std::array<int16_t, 4> MODE_DOWN = {0, ORDER_SELL, ORDER_NONE, ORDER_BUY};
// Increasing goes from none to buy to sell and back to none; MODE_DOWN runs the same ring
// backwards.
constexpr std::array<int16_t, 4> MODE_UP = {0, ORDER_BUY, ORDER_SELL, ORDER_NONE};

// Trunc into the quantity's range; a quotient out of range (or not a number)
// stands for no share at all.
int32_t TruncShares(double shares) {
  // Written as a negated test so that not-a-number also gives 0; the upper bound is checked before
  // the cast, which is undefined for values that do not fit.
  if (!(shares > 0.0)) return 0;
  return shares >= QUANTITY_MAX ? QUANTITY_MAX : static_cast<int32_t>(shares);
}

void DecreaseQuantity(GameState& g, Company& c, SlotRef slot) {
  const int32_t step = g.quantityStep;
  // Only buy orders have cash held against them, so the other modes change the quantity alone.
  if (c.orderMode != ORDER_BUY) {
    slot.quantity = std::max(slot.quantity - step, 0);
    return;
  }
  if (slot.quantity - step >= 0) {
    slot.quantity -= step;
    Cash(g) += step * slot.price;
  } else {
    // Less than a full step is left, so only what was held comes back: 7 shares at 2 with step 10
    // return 14.
    Cash(g) += slot.quantity * slot.price;
    slot.quantity = 0;
  }
}

// A buy order asks for no more than the holding can take (the close would
// not deliver the rest).
void IncreaseBuyQuantity(GameState& g, Company& c, SlotRef slot) {
  const int32_t room = std::max(HoldingRoom(c, g.month) - slot.quantity, 0);
  const int32_t step = std::min<int32_t>(g.quantityStep, room);
  double& cash = Cash(g);
  if (slot.price <= 0.0) {
    // Free shares cost nothing: only the quantity's bounds hold.
    slot.quantity += step;
  } else if (cash - step * slot.price >= 0.0) {
    slot.quantity += step;
    cash -= step * slot.price;
  } else {
    const int32_t k = TruncShares(cash / slot.price);
    slot.quantity += k;
    cash -= k * slot.price;
  }
}

void IncreaseQuantity(GameState& g, Company& c, SlotRef slot) {
  const int32_t step = g.quantityStep;
  switch (c.orderMode) {
    case ORDER_BUY:
      IncreaseBuyQuantity(g, c, slot);
      break;
    case ORDER_SELL: {
      const int32_t held = c.holdings[g.month];
      slot.quantity = slot.quantity + step > held ? held : slot.quantity + step;
      break;
    }
    default:
      slot.quantity = slot.quantity + step >= QUANTITY_MAX ? QUANTITY_MAX : slot.quantity + step;
      break;
  }
}

void DecreasePrice(GameState& g, Company& c, SlotRef slot) {
  const double step = g.priceStep;
  if (c.orderMode != ORDER_BUY) {
    slot.price = slot.price - step < 0.0 ? 0.0 : slot.price - step;
    return;
  }
  if (slot.price - step >= 0.0) {
    slot.price -= step;
    // A lower bid frees the step on every share ordered: 10 shares lowered by 0.5 return 5.
    Cash(g) += slot.quantity * step;
  } else {
    Cash(g) += slot.quantity * slot.price;
    slot.price = 0.0;
  }
}

// The buy price rises by the step, or by as much of it as the cash allows,
// never past the price limit.
void RaiseBuyPrice(GameState& g, SlotRef slot, const std::function<void(unsigned)>& pause) {
  double& cash = Cash(g);
  // Cash plus the amount held for this order; it stays fixed while the price changes and bounds
  // what the order may cost.
  const double total = cash + slot.quantity * slot.price;
  const double rise = std::min(g.priceStep, PRICE_MAX - slot.price);
  pause(PRICE_RISE_PAUSE_MS);
  if (total - slot.quantity * (slot.price + rise) >= 0.0) {
    if (rise > 0.0) slot.price += rise;
  } else {
    pause(PRICE_RISE_PAUSE_MS);
    // With cash 1, 10 shares at 2 and a step of 1, total is 21, so the full rise would cost 30.
    // The rise shrinks until it is no more than 0.1.
    double d = rise;
    while (d > 0.0 && total - slot.quantity * (slot.price + d) < 0.0) d -= PRICE_RISE_DECREMENT;
    if (d > 0.0) slot.price += d;
  }
  // Derived again from the total, so cash and the held amount still add up whichever branch ran.
  cash = total - slot.quantity * slot.price;
}

void IncreasePrice(GameState& g, Company& c, SlotRef slot,
                   const std::function<void(unsigned)>& pause) {
  if (c.orderMode == ORDER_BUY) {
    RaiseBuyPrice(g, slot, pause);
  } else {
    slot.price = slot.price + g.priceStep > PRICE_MAX ? PRICE_MAX : slot.price + g.priceStep;
  }
}

int MonthFlagIndex(const GameState& g) {
  // The flags count from 0. Before the calendar's first step monthOfYear is 0, which gives -1, and
  // callers must reject that through MonthFlagIndexValid.
  return g.monthOfYear - 1;
}

bool MonthFlagIndexValid(int k) {
  return k >= 0 && k < HISTORY_LENGTH;
}

}  // namespace

// Cells are numbered from 1, and moving past the last one wraps to the first.
int NextCell(int cell) {
  return cell >= TRADE_CELL_COUNT ? 1 : cell + 1;
}

int PreviousCell(int cell) {
  return cell <= 1 ? TRADE_CELL_COUNT : cell - 1;
}

OrderSlot SelectedSlot(const Company& c, int16_t orderMode) {
  const SlotFields& f = SLOT_FIELDS[ValidMode(orderMode)];
  return {c.*f.quantity, c.*f.price};
}

int ValidMode(int16_t orderMode) {
  return orderMode >= ORDER_NONE && orderMode <= ORDER_SELL ? orderMode : ORDER_NONE;
}

void CoarserStep(GameState& g, int cell) {
  switch (CellColumn(cell)) {
    case TRADE_COLUMN_QUANTITY:
      if (g.quantityStep < QUANTITY_STEP_MAX) g.quantityStep *= 10;
      break;
    case TRADE_COLUMN_PRICE:
      if (g.priceStep < PRICE_STEP_MAX) g.priceStep *= 10;
      break;
    default:
      break;
  }
}

void FinerStep(GameState& g, int cell) {
  switch (CellColumn(cell)) {
    case TRADE_COLUMN_QUANTITY:
      // The integer step stops at 1, because another division would make it 0 and the keys would
      // change nothing.
      if (g.quantityStep > 1) g.quantityStep /= 10;
      break;
    case TRADE_COLUMN_PRICE:
      if (g.priceStep > PRICE_STEP_FINER_ABOVE) g.priceStep /= 10;
      break;
    default:
      break;
  }
}

double& Cash(GameState& g) {
  return g.cash[g.month];
}

void ChangeQuantity(GameState& g, int company, bool increase) {
  Company& c = g.company(company);
  const SlotRef slot = Selected(c);
  if (increase) {
    IncreaseQuantity(g, c, slot);
  } else {
    DecreaseQuantity(g, c, slot);
  }
}

void ChangePrice(GameState& g, int company, bool increase,
                 const std::function<void(unsigned)>& pause) {
  Company& c = g.company(company);
  const SlotRef slot = Selected(c);
  if (increase) {
    IncreasePrice(g, c, slot, pause);
  } else {
    DecreasePrice(g, c, slot);
  }
}

void ChangeMode(GameState& g, int company, bool increase) {
  Company& c = g.company(company);
  const int from = ValidMode(c.orderMode);
  const int16_t to = (increase ? MODE_UP : MODE_DOWN)[from];
  double& cash = Cash(g);
  // Leaving buy mode releases the held cash but keeps the quantity and price, so the order is
  // still there when the player returns to it.
  if (from == ORDER_BUY) cash += c.buyQty * c.buyPrice;
  c.orderMode = to;
  if (to == ORDER_BUY) {
    // Cash may go below zero for a moment here. With cash 10 and 6 shares at 2 it reaches -2, and
    // dropping one share leaves 5 shares and cash 0.
    cash -= c.buyQty * c.buyPrice;
    // Share by share until the order fits the cash again.
    while (cash < 0.0 && c.buyQty > 0) {
      c.buyQty -= 1;
      cash += c.buyPrice;
    }
  }
}

bool MonthConfirmedFlag(const GameState& g) {
  const int k = MonthFlagIndex(g);
  return MonthFlagIndexValid(k) && g.monthConfirmed[k];
}

bool PressConfirm(GameState& g) {
  const int k = MonthFlagIndex(g);
  if (!MonthFlagIndexValid(k)) return false;
  // A second press withdraws the confirmation and returns false, without touching the prices and
  // quantities copied earlier.
  if (g.monthConfirmed[k]) {
    g.monthConfirmed[k] = false;
    return false;
  }
  g.monthConfirmed[k] = true;
  for (Company& c : g.companies) {
    const OrderSlot slot = SelectedSlot(c, c.orderMode);
    // Replaces the market price with the order price until the close; the market price is still
    // the newest priceWindow entry, where MarketMove finds it.
    c.price = slot.price;
    c.confirmedQty = slot.quantity;
  }
  return true;
}

}  // namespace game
