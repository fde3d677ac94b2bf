// Direct video access helpers shared by the text writer and the windows.
#pragma once

#include <cstdint>

#include "platform/ega.h"

namespace text {

// Reads pixel (0, 0) and writes it back, so the graphics layer reloads its
// register settings after direct plane or register access.
void ResetAdapter();

// Offset of byte column `column` of pixel row `row` within a page.
inline uint16_t VideoOffset(int row, int column) {
  return static_cast<uint16_t>(row * pc::BYTES_PER_ROW + column);
}

}  // namespace text
