// Direct video access helpers shared by the windows and the text views.
#pragma once

#include <cstdint>

namespace win {

// Reads pixel (0, 0) and writes it back, so the graphics layer reloads its
// register settings after direct plane or register access.
void ResetAdapter();

// Offset of byte column `column` of pixel row `row` within a page.
inline uint16_t VideoOffset(int row, int column) {
  return static_cast<uint16_t>(row * 80 + column);
}

// Copies `bytes` bytes per row of rows y1..y2 from byte column `column` of one
// page to the same place of the other, all four planes at once (latched).
void CopyPageBytes(uint16_t fromSegment, uint16_t toSegment, int y1, int y2, int column, int bytes);

}  // namespace win
