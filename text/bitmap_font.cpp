/*
 * Keeps the one shared font, loads it from a file and copies its glyphs to video memory.
 * FontLoad() has to run before DrawFontText() can show anything but empty cells.
 */
#include "text/bitmap_font.h"

#include "lang/texts.h"
#include "platform/dos_file.h"
#include "platform/ega.h"
#include "platform/fatal_message.h"
#include "platform/graph.h"
#include "platform/heap.h"
#include "platform/system.h"
#include "text/text_view.h"

namespace text {

BitmapFont& Font() {
  static BitmapFont font;
  return font;
}

void ResetFont() {
  Font() = BitmapFont{};
}

void FontLoad(std::string_view fileName) {
  pc::DosFile f;
  if (pc::Reset(f, fileName) != 0)
    pc::FatalFile(lang::FileProblemWords(lang::FileProblem::NotFound), fileName);
  BitmapFont& font = Font();
  font.size = pc::FileSize(f);
  // An empty file leaves a null pointer with size 0; the bound check in DrawFontText() then keeps
  // it from being read.
  font.glyphs = font.size > 0 ? static_cast<uint8_t*>(pc::GetMem(font.size, fileName)) : nullptr;
  if (font.size > 0) pc::BlockRead(f, font.glyphs, font.size);
  pc::Close(f);
}

void DrawFontText(int byteColumn, int y, std::string_view s) {
  const BitmapFont& font = Font();
  for (size_t j = 0; j < s.size(); ++j) {
    const int column = byteColumn - 1 + static_cast<int>(j);
    if (column < 0 || column >= pc::BYTES_PER_ROW) continue;  // stay on the row
    // The cast keeps codes above 127 from turning negative where char is signed. Code 65 starts at
    // byte 65 * 14 = 910.
    const uint32_t first = static_cast<uint8_t>(s[j]) * uint32_t{GLYPH_HEIGHT};
    for (int k = 0; k < GLYPH_HEIGHT; ++k) {
      const int row = y + k;
      if (row < 0 || row >= pc::SCREEN_HEIGHT) continue;
      const uint32_t at = first + k;
      const uint8_t bits = at < font.size ? font.glyphs[at] : 0;
      pc::VideoWrite(pc::SEG_PAGE0, static_cast<uint16_t>(row * pc::BYTES_PER_ROW + column), bits);
    }
  }
}

}  // namespace text
