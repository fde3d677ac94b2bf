// The rules of the order desk on the game record alone: cells, order slots,
// steps, quantities, prices, modes with the cash held back for buy orders,
// and the confirmation. The trading window draws what they change.
#pragma once

#include <cstdint>
#include <functional>

#include "game/game_state.h"

namespace game {

// The order table: one row per company, three columns.
inline constexpr int TRADE_COLUMN_QUANTITY = 1;
inline constexpr int TRADE_COLUMN_PRICE = 2;
inline constexpr int TRADE_COLUMN_MODE = 3;
inline constexpr int TRADE_COLUMN_COUNT = 3;
inline constexpr int TRADE_CELL_COUNT = TRADE_COLUMN_COUNT * COMPANY_COUNT;

inline constexpr int32_t QUANTITY_MAX = 999999;
inline constexpr double PRICE_MAX = 9999.0;
inline constexpr int16_t QUANTITY_STEP_MAX = 1000;
inline constexpr double PRICE_STEP_MAX = 100.0;
// The finer price step stops at 0.01: a step above this is divided once more.
inline constexpr double PRICE_STEP_FINER_ABOVE = 0.05;
// The buy-price rise looks for what the cash allows in steps of a cent.
inline constexpr double PRICE_RISE_DECREMENT = 0.01;
// Pauses of the buy-price rise, in ms: before the rise, and once more when
// the cash does not cover the whole step.
inline constexpr unsigned PRICE_RISE_PAUSE_MS = 50;

// Cell c = (column - 1) * 6 + company, 1..18.
constexpr int CellCompany(int cell) {
  return (cell - 1) % COMPANY_COUNT + 1;
}
constexpr int CellColumn(int cell) {
  return (cell - 1) / COMPANY_COUNT + 1;
}
// The next and the previous cell, 18 and 1 wrapping round.
int NextCell(int cell);
int PreviousCell(int cell);

// The order slot a mode selects: no order, buy or sell.
struct OrderSlot {
  int32_t quantity;
  double price;
};
OrderSlot SelectedSlot(const Company& c, int16_t orderMode);
// A mode outside 1..3 (a damaged record) counts as no order.
int ValidMode(int16_t orderMode);

// The quantity or price step of the cell's column, coarser or finer; the
// mode column has none.
void CoarserStep(GameState& g, int cell);
void FinerStep(GameState& g, int cell);

// Cash now: what is left to spend, buy orders held back.
double& Cash(GameState& g);

// The quantity of company s's selected slot, one step down or up: a buy
// within the cash and what the holding can take (HoldingRoom), a sale within
// the holding.
void ChangeQuantity(GameState& g, int company, bool increase);
// The price of company s's selected slot, one step down or up. Raising a buy
// price pauses through `pause` (ms), as the desk slows a held button.
void ChangePrice(GameState& g, int company, bool increase,
                 const std::function<void(unsigned)>& pause);
// The order mode, down (3 -> 2 -> 1 -> 3) or up (1 -> 2 -> 3 -> 1), with the
// buy order's cash given back or held back again.
void ChangeMode(GameState& g, int company, bool increase);

// The confirmation flag of the current month of the year.
bool MonthConfirmedFlag(const GameState& g);
// A confirmation press. Returns true when it confirms the month: the flag is
// set and every company's selected slot copied into price and confirmedQty,
// ready for the close. False when the press only cleared last year's flag.
bool PressConfirm(GameState& g);

}  // namespace game
