// The 8x14 bitmap font and the glyph writer that copies its rows straight
// into the planes of page 0.
#pragma once

#include <cstdint>
#include <string_view>

#include "text/text_view.h"

namespace text {

inline constexpr const char* FONT_FILE_NAME = "ega!font.fnt";
// A whole font: a glyph for each of the 256 codes.
inline constexpr uint32_t FONT_FULL_SIZE = 256 * GLYPH_HEIGHT;

struct BitmapFont {
  uint8_t* glyphs = nullptr;  // glyph c is bytes c * GLYPH_HEIGHT ..+13
  uint32_t size = 0;
};

BitmapFont& Font();
// Forgets the font (tests; the block belongs to the heap, which tests reset).
void ResetFont();

// Reads the whole file into one heap block. A missing file ends the program
// in text mode with "Файл ega!font.fnt не найден" (start-up's check has
// made sure of its size before).
void FontLoad(std::string_view fileName);

// Writes `text` from 1-based byte column `byteColumn` with glyph tops at row
// `y`, each byte to the planes of the current map mask. Codes whose glyph lies
// beyond the font block write an empty cell.
void DrawFontText(int byteColumn, int y, std::string_view text);

}  // namespace text
