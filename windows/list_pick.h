// Picking a line of the company list with the pointer or a key.
#pragma once

#include <cstdint>

#include "windows/window_table.h"

namespace win {

// `pressTime` is the time of the input event, in hundredths of a second since
// midnight: a second press soon after it on the cursor line opens the chart.
void ListPickCommand(uint32_t pressTime);
// Sets listPickAction and returns the picked line.
int16_t PickListLine(WindowId w, int y, uint32_t pressTime);
// Waits for the release and, briefly, a second press; a second press is kept
// (InputState::pressPending) for the main loop's next pass.
bool IsSecondClick(uint32_t pressTime);

}  // namespace win
