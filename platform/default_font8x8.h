// The bitmap font built into the graphics library (codes 0..127).
#pragma once

#include <cstdint>

namespace pc {

inline constexpr int DEFAULT_FONT_GLYPHS = 128;
inline constexpr int DEFAULT_FONT_ROWS = 8;
inline constexpr int DEFAULT_FONT_COLUMNS = 8;  // and the pen moves as far

extern const uint8_t DEFAULT_FONT_8X8[DEFAULT_FONT_GLYPHS][DEFAULT_FONT_ROWS];

}  // namespace pc
