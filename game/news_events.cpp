/*
 * Holds the news events as a constant table and looks them up by number. Two helpers build the
 * common one-company rows; events with two companies or a forced first fall are written out in
 * full. ApplyNewsEvent reads the rows, so changing a number here changes how prices react. The
 * lookup relies on the row order, which is checked at compile time.
 */
#include "game/news_events.h"

namespace game {

namespace {

// A chance range of 0 makes DrawFactor return g without using a random draw.
constexpr NewsEvent Fixed(int number, int company, int start, int g, double a, bool addFactor,
                          double b, int last) {
  return {number, 0, 0, g, start, last, addFactor, false, 1, {{{company, 1, a, b}, {}}}};
}

// These rows set addFactor, so the drawn factor is also added to the first change.
constexpr NewsEvent Chance(int number, int company, int start, int range, int gIfZero, int gElse,
                           double a, double b, int last) {
  return {number, range, gIfZero, gElse, start, last, true, false, 1, {{{company, 1, a, b}, {}}}};
}

}  // namespace

// Event 11 raises company 2 from the current period by a tenth of its price plus 1, adds a random
// part divided by 5, and has follow-ups through offset 5. Event 12 has a one in three chance of
// factor 0, which adds nothing to the shocks.
constexpr std::array<NewsEvent, NEWS_EVENT_COUNT> NEWS_EVENTS = {{
    Chance(10, 1, 0, 2, +1, -1, 10, 5, 7),
    Fixed(11, 2, 0, +1, 10, true, 5, 5),
    Chance(12, 3, 0, 3, 0, +1, 6, 3, 6),
    Fixed(13, 4, 0, +1, 10, true, 5, 3),
    Fixed(14, 1, 0, -1, 10, true, 5, 3),
    Fixed(15, 5, 2, -1, 6, false, 3, 9),
    Fixed(16, 2, 1, +1, 6, false, 3, 6),
    Fixed(17, 6, 0, +1, 8, true, 4, 4),
    Fixed(18, 3, 2, -1, 6, true, 3, 9),
    Chance(19, 1, 0, 3, 0, -1, 14, 7, 3),
    Fixed(20, 5, 0, +1, 10, true, 5, 3),
    Chance(21, 1, 0, 3, 0, -1, 6, 3, 6),
    // Two companies, interleaved at every step: GRotors falls as Texaco rises.
    {22, 3, 0, 1, 0, 3, true, false, 2, {{{3, -1, 14, 7}, {6, +1, 6, 3}}}},
    Fixed(23, 3, 0, -1, 10, true, 5, 5),
    Chance(24, 6, 0, 3, 0, +1, 10, 5, 6),
    Fixed(25, 4, 0, -1, 12, true, 6, 5),
    Fixed(26, 1, 2, -1, 10, true, 5, 8),
    Fixed(27, 1, 0, -1, 8, true, 4, 6),
    Chance(28, 5, 0, 4, +1, -1, 10, 5, 4),
    Fixed(29, 3, 2, +1, 6, true, 3, 8),
    Fixed(30, 4, 0, +1, 6, true, 3, 4),
    // The first change falls even when the chance draw cancels the rest.
    {31, 4, 0, -1, 0, 4, true, true, 1, {{{6, 1, 10, 5}, {}}}},
    Chance(32, 2, 0, 4, 0, +1, 10, 5, 4),
    Fixed(33, 4, 5, +1, 8, true, 4, 12),
    Fixed(34, 3, 1, -1, 8, true, 4, 6),
    Fixed(35, 5, 0, -1, 14, true, 7, 3),
    Fixed(36, 3, 0, +1, 8, true, 4, 4),
    Fixed(37, 4, 0, +1, 12, true, 6, 3),
    Fixed(38, 5, 0, -1, 6, true, 3, 3),
    Fixed(39, 2, 0, -1, 6, true, 3, 4),
    Fixed(40, 2, 0, -1, 6, true, 3, 4),
    Chance(41, 6, 1, 4, 0, -1, 8, 4, 5),
    Fixed(42, 2, 0, -1, 6, true, 3, 6),
    Fixed(43, 3, 1, -1, 8, true, 4, 6),
    Fixed(44, 5, 0, -1, 6, true, 3, 3),
    Fixed(45, 4, 0, -1, 6, true, 3, 4),
    Fixed(46, 6, 0, -1, 4, true, 2, 6),
}};

// FindNewsEvent takes the row by position and does not compare numbers, so a row out of place
// would return the wrong event.
constexpr bool NumberedInOrder() {
  for (int i = 0; i < NEWS_EVENT_COUNT; ++i) {
    if (NEWS_EVENTS[i].number != EVENT_FIRST + i) return false;
  }
  return true;
}
static_assert(NumberedInOrder(), "an event must sit at its number's index");

const NewsEvent* FindNewsEvent(int number) {
  if (number < EVENT_FIRST || number > EVENT_LAST) return nullptr;
  // Number 10 is row 0 and number 46 is row 36.
  return &NEWS_EVENTS[number - EVENT_FIRST];
}

}  // namespace game
