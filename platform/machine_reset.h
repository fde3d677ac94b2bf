// The virtual PC back to its power-on state in one call, for tests and for
// running the program more than once in one process.
#pragma once

namespace pc {

// Every process-wide piece of the virtual PC's state: the EGA adapter
// (memory, registers, palette; its frame generation runs on), the graphics
// library (styles, registered fonts, the upper glyph table), the keyboard
// buffer and flag byte, the mouse driver (absent, its handler gone; its
// query count runs on), the heap (an empty one of DEFAULT_HEAP_BUDGET), the
// exit hooks, the stop flag and the wait points (none reached yet). The
// clock and the files keep nothing of their own: time comes from the host,
// and every open file is its caller's record. The host in force stays: it is
// the entry point's to set.
void ResetMachine();

}  // namespace pc
