// The whole game: one GameState record holding the six Company records.
// Nothing of it is ever written to disk; a game is made once, at start-up.
#pragma once

#include <array>
#include <bitset>
#include <cstdint>
#include <string>

#include "game/real48.h"

namespace game {

inline constexpr int GAME_LENGTH = 50;
inline constexpr int COMPANY_COUNT = 6;
// Month histories are indexed by month 0..GAME_LENGTH.
inline constexpr int HISTORY_LENGTH = GAME_LENGTH + 1;
// Rolling windows: the newest entry sits at min(count, WINDOW_LAST).
inline constexpr int WINDOW_LENGTH = 11;
inline constexpr int WINDOW_LAST = WINDOW_LENGTH - 1;

inline constexpr std::array<const char*, COMPANY_COUNT> COMPANY_NAMES = {
    "BBS", "Nectar", "GRotors", "Balls", "Stella", "Texaco"};
inline constexpr std::array<int16_t, COMPANY_COUNT> COMPANY_SHARES_ISSUED = {1000, 2000, 4500,
                                                                             2300, 5000, 10000};

// Company::orderMode values: the order slot that counts at the close.
inline constexpr int16_t ORDER_NONE = 1;
inline constexpr int16_t ORDER_BUY = 2;
inline constexpr int16_t ORDER_SELL = 3;

// News events are numbered EVENT_FIRST..EVENT_LAST; EVENT_SENTINEL only starts
// the draw and is never an event. They are also topics of the main document.
inline constexpr int EVENT_SENTINEL = 9;
inline constexpr int EVENT_FIRST = 10;
inline constexpr int EVENT_LAST = 46;
inline constexpr int EVENT_SET_SIZE = 48;  // room for 8..47

template <typename T>
using History = std::array<T, HISTORY_LENGTH>;
template <typename T>
using Window = std::array<T, WINDOW_LENGTH>;

struct Company {
  std::string name;
  std::string caption;    // as the board panels print it
  std::string chartName;  // as the charts print it; filled by the quotes panel
  int16_t sharesIssued = 0;

  Real48 price;  // between confirmation and close: the confirmed order price
  double dividend = 0.0;
  Window<double> priceWindow{};
  History<Real48> priceShock{};  // by period
  History<Real48> trend{};       // by month; entry 0 unused

  int16_t orderMode = ORDER_NONE;
  int32_t holdQty = 0;
  double holdPrice = 0.0;
  int32_t buyQty = 0;
  double buyPrice = 0.0;
  int32_t sellQty = 0;
  double sellPrice = 0.0;
  int32_t confirmedQty = 0;

  int16_t supply = 0;
  int16_t demand = 0;
  int16_t playerBuyVolume = 0;
  int16_t playerSellVolume = 0;
  int16_t offered = 0;
  Real48 execBuyPrice;
  Real48 execSellPrice;
  int32_t unfilledQty = 0;
  int16_t lastMode = ORDER_NONE;
  int32_t lastQty = 0;
  double lastPrice = 0.0;
  History<int16_t> holdings{};

  // Field by field: two records that replay alike are equal.
  friend bool operator==(const Company&, const Company&) = default;
};

// The records before set-up: the company constants in place, every other
// field empty (zero, or no order); set-up then fills every field.
std::array<Company, COMPANY_COUNT> InitialCompanies();

struct GameState {
  // Progress and calendar.
  int16_t month = 0;
  int16_t periodCount = 0;
  int32_t monthOfYear = 0;
  int16_t monthNameIndex = 0;
  int16_t yearShown = 0;
  int32_t timeNow = 0;  // hundredths of a second since midnight
  bool gameOver = false;
  bool newsUnread = false;
  History<bool> monthConfirmed{};

  // News events.
  std::bitset<EVENT_SET_SIZE> usedEvents;
  int16_t currentEvent = 0;
  int16_t lastNewsTopic = 0;
  int16_t newsTopic = 0;
  int16_t newsCount = 0;

  // Money.
  History<double> cash{};
  double initialCash = 0.0;
  Window<double> capitalWindow{};
  double initialCapital = 0.0;
  double priceStep = 0.0;
  int16_t quantityStep = 0;
  int16_t tradeCursor = 0;

  std::array<Company, COMPANY_COUNT> companies = InitialCompanies();

  // Companies are numbered 1..COMPANY_COUNT.
  Company& company(int c) { return companies[c - 1]; }
  const Company& company(int c) const { return companies[c - 1]; }

  // Field by field: two records that replay alike are equal.
  friend bool operator==(const GameState&, const GameState&) = default;
};

// Index of the newest entry of a rolling window whose count is `count`.
constexpr int NewestSlot(int count) {
  return count < WINDOW_LAST ? count : WINDOW_LAST;
}
// The newest entry of every priceWindow.
constexpr int NewestPriceSlot(const GameState& g) {
  return NewestSlot(g.periodCount - 1);
}

}  // namespace game
