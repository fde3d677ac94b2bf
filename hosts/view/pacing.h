// How the windowed hosts pace the program, the same in each.
#pragma once

#include <cstdint>

namespace host {

// A loop that repeats while a button is held runs about 30 passes a second,
// after a pause like a key's auto-repeat, so that a click does one step.
inline constexpr int HELD_PASS_MS = 33;
inline constexpr int REPEAT_DELAY_MS = 350;
// The longest a button change waits for the program to look at the mouse
// (loops that read only keys never do).
inline constexpr int UNSEEN_LIMIT_MS = 250;
// The program hides the pointer around every drawing step: a change of its
// visibility is shown once it has held this long, so it does not flicker.
inline constexpr int POINTER_SETTLE_MS = 50;

// Hundredths of a second from the time of day `now` until a loop's
// `deadline` (both as TimeOfDayHundredths counts, across midnight); 0 for a
// deadline passed within the last half day.
constexpr uint32_t HundredthsUntil(uint32_t deadline, uint32_t now) {
  constexpr uint32_t DAY = 24 * 360000;
  const uint32_t ahead = (deadline % DAY + DAY - now % DAY) % DAY;
  return ahead > DAY / 2 ? 0 : ahead;
}

}  // namespace host
