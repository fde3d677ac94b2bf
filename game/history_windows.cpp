/*
 * Maintains the rolling price and capital histories, which fill from the front and then drop their
 * oldest entry. Prices must be recorded first, because the capital is valued from the price
 * window.
 */
#include "game/history_windows.h"

#include <algorithm>

namespace game {

namespace {

template <typename T>
void ShiftDown(Window<T>& window) {
  std::copy(window.begin() + 1, window.end(), window.begin());
}

}  // namespace

void UpdatePriceWindow(GameState& g) {
  // Entry eleven, at periodCount 10, still fits; shifting starts with the twelfth.
  if (g.periodCount > WINDOW_LAST) {
    for (Company& company : g.companies) ShiftDown(company.priceWindow);
  }
  const int slot = NewestSlot(g.periodCount);
  for (Company& company : g.companies) company.priceWindow[slot] = company.price;
  g.periodCount += 1;
}

void UpdateCapitalWindow(GameState& g) {
  if (g.month > WINDOW_LAST) ShiftDown(g.capitalWindow);
  const int slot = NewestSlot(g.month);
  g.capitalWindow[slot] = g.cash[g.month];
  for (const Company& company : g.companies) {
    g.capitalWindow[slot] += company.holdings[g.month] * company.priceWindow[slot];
  }
  if (g.month == 0) g.initialCapital = g.capitalWindow[0];
}

}  // namespace game
