// The program's own state back to where a fresh process has it, in one
// place: every process-wide record above the virtual PC.
#pragma once

namespace shell {

// The message lines and their flag, the mouse event the graphics start-up
// recorded, the bitmap font, the colour span flag, the window manager and
// the input state, the chart values, the document state and the browser,
// the trading window's hit rectangles,
// and the shell's own record (the game, its market and generator). The
// program's blocks live in the virtual PC's heap and its files are erased
// by the exit hooks, so call it together with pc::ResetMachine().
void ResetProgram();

}  // namespace shell
