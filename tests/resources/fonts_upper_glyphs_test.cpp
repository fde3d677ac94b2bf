/*
 * Checks the bitmaps for the upper character codes, first byte by byte against known glyphs, then
 * by drawing a word in the default font and comparing each pixel with the table.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "platform/cp866.h"
#include "platform/ega.h"
#include "platform/graph.h"
#include "resources/upper_glyphs.h"

namespace {

struct DocumentedGlyph {
  int code;
  std::array<uint8_t, 8> rows;
};
constexpr DocumentedGlyph DOCUMENTED[] = {
    {0x80, {0x0E, 0x1E, 0x36, 0x66, 0x7E, 0x66, 0x66, 0x00}},  // А
    {0xA0, {0x00, 0x00, 0x3C, 0x06, 0x3E, 0x66, 0x3A, 0x00}},  // а
    {0xDB, {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}},  // full block
};

TEST(UpperGlyphs, DocumentedGlyphsAreExact) {
  for (const DocumentedGlyph& g : DOCUMENTED) {
    for (int r = 0; r < 8; ++r) {
      EXPECT_EQ(res::UpperGlyphs[(g.code - res::UPPER_GLYPH_FIRST) * 8 + r], g.rows[size_t(r)])
          << std::hex << "code " << g.code << " row " << r;
    }
  }
}

TEST(UpperGlyphs, DefaultFontDrawsCyrillicFromTheTable) {
  res::InstallUpperGlyphs();
  pc::InitGraph();
  pc::SetColor(15);
  const std::string word = pc::Cp866("Окно");
  ASSERT_EQ(word, "\x8E\xAA\xAD\xAE");
  pc::OutTextXY(16, 10, word);
  for (size_t i = 0; i < word.size(); ++i) {
    const int glyph = static_cast<unsigned char>(word[i]) - res::UPPER_GLYPH_FIRST;
    for (int r = 0; r < 8; ++r) {
      for (int b = 0; b < 8; ++b) {
        // The top bit is the leftmost pixel: 0x0E, the first row of А, inks pixels 4, 5 and 6.
        const bool set = res::UpperGlyphs[glyph * 8 + r] & (0x80 >> b);
        // Characters are 8 pixels apart, so the second starts at x = 24. Clear bits must leave the
        // background at 0.
        EXPECT_EQ(pc::PixelAt(0, 16 + int(i) * 8 + b, 10 + r), set ? 15 : 0)
            << "char " << i << " row " << r << " bit " << b;
      }
    }
  }
}

}  // namespace
