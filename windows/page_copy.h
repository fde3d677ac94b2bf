// Latched copies between the two video pages.
#pragma once

#include <cstdint>

namespace win {

// Copies `bytes` bytes per row of rows y1..y2 from byte column `column` of one
// page to the same place of the other, all four planes at once (latched).
void CopyPageBytes(uint16_t fromSegment, uint16_t toSegment, int y1, int y2, int column, int bytes);

}  // namespace win
