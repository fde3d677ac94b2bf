// The 8x8 glyphs of character codes 128..255 (code page 866) for the default
// graphics font, part of the program itself.
#pragma once

#include <cstdint>

namespace res {

inline constexpr int UPPER_GLYPH_FIRST = 128;
inline constexpr int UPPER_GLYPH_COUNT = 128;
inline constexpr int UPPER_GLYPH_HEIGHT = 8;  // one byte per row, bit 7 leftmost

// Glyph c is bytes (c - 128) * 8 .. (c - 128) * 8 + 7, rows from the top.
// Compiled from data/glyphs/upper_glyphs_8x8.txt by the build.
extern const uint8_t UpperGlyphs[UPPER_GLYPH_COUNT * UPPER_GLYPH_HEIGHT];

// Points the extended-character table (interrupt vector 1Fh) at UpperGlyphs.
// Start-up calls it before the graphics mode is set.
void InstallUpperGlyphs();

}  // namespace res
