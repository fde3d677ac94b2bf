// Wait points: every polling loop of the program calls WaitPoint at the top
// of each of its passes. Only there does the host take in input, present and
// sleep (the contract is in platform/host_api.h), so between two wait
// points the keyboard buffer and the mouse state hold still.
#pragma once

#include <cstdint>

namespace pc {

// The name of the loop that waits without one of its own: a ReadKey on an
// empty buffer.
inline constexpr const char* WAIT_KEY = "key";

// `name` names the loop ("main", "offers", ...) and must live for the whole
// run (a string literal). The second form is for a loop that ends by itself
// at `deadline`, a time of day in hundredths as TimeOfDayHundredths counts.
void WaitPoint(const char* name);
void WaitPoint(const char* name, uint32_t deadline);

// The name of the last wait point: the loop the program waits in; "" before
// the first.
const char* CurrentWaitPoint();

// Power-on: no wait point yet (part of ResetMachine).
void ResetWaitPoints();

}  // namespace pc
