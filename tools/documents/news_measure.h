// What the news events really do: the game's own market played over many
// seeded games, each news event set off at every news turn of each game on a
// copy of it, and its company's price followed through the closes the event
// writes.
#pragma once

#include <cstdint>
#include <vector>

namespace docs {

struct MeasureOptions {
  int games = 1000;
  uint32_t firstSeed = 1;  // game i is played from seed firstSeed + i
};

// Which way an event went in one game: its factor g times the company's sign.
inline constexpr int OUTCOME_RISE = 1;
inline constexpr int OUTCOME_FALL = -1;
inline constexpr int OUTCOME_NONE = 0;  // a chance event that did not come true

// One company's share of one event set off once.
struct Observation {
  int event = 0;
  int company = 0;
  int outcome = OUTCOME_NONE;
  // The way the news pushes the price at its first close: the outcome, or a
  // fall for the event whose first change falls whatever comes of it.
  int direction = 0;
  double price = 0;  // when the news broke
  // Per cent change of the price at the first close the event writes.
  double first = 0;
  // Closes in a row, from the first, whose shock the event wrote.
  int felt = 0;
  // Per cent change over those closes.
  double total = 0;
};

// A close without news: one company's price before and its change.
struct QuietClose {
  double price = 0;
  double change = 0;  // per cent
};

struct Measurement {
  std::vector<Observation> observations;
  std::vector<QuietClose> quiet;
};

// Only news turns whose whole window of closes lies within the game are
// measured: the end of the game cuts the others short.
Measurement Measure(const MeasureOptions& options);

}  // namespace docs
