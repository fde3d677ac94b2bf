/*
 * Looks for writing on a screenshot by the shape of its pixels, whatever its colour. Both searches
 * keep one rule: every stroke pixel has the same colour, and no other pixel of the cells has it.
 * FindText turns the whole line into one bitmap and tries it at each place in the region.
 * CyrillicOnScreen tries many letters at each place, so it first turns each glyph into pixel
 * offsets that fit the shot's width.
 */
#include "tests/scenario/screen_text.h"

#include <cstdint>
#include <vector>

#include "platform/cp866.h"
#include "platform/default_font8x8.h"
#include "resources/upper_glyphs.h"

namespace scenario {
namespace {

struct Ink {
  int width = 0, height = 0;
  std::vector<uint8_t> rows;  // one byte a glyph row, bit 7 leftmost, glyph by glyph

  // For x = 10, y = 3 in 8-row text, the byte is rows[1 * 8 + 3] and the mask 0x80 >> 2, the third
  // pixel of the second glyph's fourth row.
  bool At(int x, int y) const { return rows[size_t(x / 8) * height + y] & (0x80 >> (x % 8)); }
};

Ink Glyph8x8(uint8_t code) {
  Ink ink{8, 8, {}};
  for (int r = 0; r < 8; ++r) {
    ink.rows.push_back(code < 128 ? pc::DEFAULT_FONT_8X8[code][r]
                                  : res::UpperGlyphs[(code - 128) * 8 + r]);
  }
  return ink;
}

Ink Text8x8(const std::string& cp866) {
  Ink ink{8 * int(cp866.size()), 8, {}};
  for (char c : cp866) {
    const Ink g = Glyph8x8(uint8_t(c));
    // Appending whole glyphs keeps the glyph-by-glyph order that Ink::At counts on.
    ink.rows.insert(ink.rows.end(), g.rows.begin(), g.rows.end());
  }
  return ink;
}

// Whether `ink` stands at (x, y) in one colour.
bool InkAt(const Screenshot& shot, const Ink& ink, int x, int y) {
  int colour = -1;
  bool any = false;
  for (int py = 0; py < ink.height; ++py) {
    for (int px = 0; px < ink.width; ++px) {
      if (!ink.At(px, py)) continue;
      const int v = shot.at(x + px, y + py);
      if (colour < 0) colour = v;
      if (v != colour) return false;
      any = true;
    }
  }
  // Text without strokes, empty or only blanks, is never found; otherwise it would match anywhere.
  if (!any) return false;
  // A second pass, because the colour is unknown until the first stroke pixel is met. Without it a
  // plain filled area would match any text.
  for (int py = 0; py < ink.height; ++py) {
    for (int px = 0; px < ink.width; ++px) {
      if (!ink.At(px, py) && shot.at(x + px, y + py) == colour) return false;
    }
  }
  return true;
}

// A glyph as offsets into a shot's pixels, for the scan of a whole screen.
struct Letter {
  uint8_t code;
  std::vector<int> ink, ground;  // y * width + x of its stroke and other pixels
};

Letter Offsets(const Ink& ink, uint8_t code, int width) {
  Letter l{code, {}, {}};
  for (int y = 0; y < ink.height; ++y) {
    for (int x = 0; x < ink.width; ++x) (ink.At(x, y) ? l.ink : l.ground).push_back(y * width + x);
  }
  return l;
}

// Needs a letter with at least one stroke pixel, and a base from which its whole cell lies inside
// the shot.
bool LetterAt(const std::vector<uint8_t>& pixels, const Letter& l, int base) {
  const uint8_t colour = pixels[size_t(base + l.ink[0])];
  for (int at : l.ink) {
    if (pixels[size_t(base + at)] != colour) return false;
  }
  for (int at : l.ground) {
    if (pixels[size_t(base + at)] == colour) return false;
  }
  return true;
}

// The Cyrillic letters that look like a Latin letter or a digit.
constexpr const char* LOOK_LATIN = "АВЕЗКМНОРСТУХЬаеорсухьпг";

// The Cyrillic letters of a font that no Latin letter or digit looks like.
template <typename GlyphOf>
std::vector<Letter> CyrillicLetters(GlyphOf glyphOf, int width) {
  static const std::string lookLatin = pc::Cp866(LOOK_LATIN);
  std::vector<Letter> letters;
  // In CP866 the range ends with Ё and ё, at 0xF0 and 0xF1.
  for (int code = 0x80; code <= 0xF1; ++code) {
    if (code >= 0xB0 && code < 0xE0) continue;  // box drawing
    if (lookLatin.find(char(code)) != std::string::npos) continue;
    Letter l = Offsets(glyphOf(uint8_t(code)), uint8_t(code), width);
    // A blank glyph is dropped, since LetterAt takes the colour from ink[0].
    if (!l.ink.empty()) letters.push_back(std::move(l));
  }
  return letters;
}

std::string Found(uint8_t code, int x, int y) {
  return pc::Cp866ToUtf8(std::string(1, char(code))) + " at " + std::to_string(x) + "," +
         std::to_string(y);
}

}  // namespace

std::optional<pc::Rect> FindText(const Screenshot& shot, const std::string& cp866,
                                 const pc::Rect& r) {
  const Ink ink = Text8x8(cp866);
  // r.y2 is inclusive but shot.height is a count, hence the -1 in the first test only. Likewise
  // across: three characters are 24 pixels wide, so with x2 = 639 the last x tried is 616.
  for (int y = r.y1; y + ink.height - 1 <= r.y2 && y + ink.height <= shot.height; ++y) {
    for (int x = r.x1; x + ink.width - 1 <= r.x2 && x + ink.width <= shot.width; ++x) {
      if (InkAt(shot, ink, x, y)) {
        return pc::Rect{int16_t(x), int16_t(y), int16_t(x + ink.width - 1),
                        int16_t(y + ink.height - 1)};
      }
    }
  }
  return std::nullopt;
}

std::string CyrillicOnScreen(const Screenshot& shot, const std::filesystem::path& bitmapFont) {
  const std::vector<uint8_t> font = ReadBytes(bitmapFont);
  const auto glyph14 = [&font](uint8_t code) {
    Ink ink{8, 14, {}};
    for (int r = 0; r < 14; ++r) {
      const size_t at = size_t(code) * 14 + size_t(r);
      // Rows past the end of the font file count as blank, so a glyph wholly beyond it yields no
      // letter.
      ink.rows.push_back(at < font.size() ? font[at] : 0);
    }
    return ink;
  };
  const std::vector<Letter> small = CyrillicLetters(Glyph8x8, shot.width);
  const std::vector<Letter> large = CyrillicLetters(glyph14, shot.width);
  for (int y = 0; y + 8 <= shot.height; ++y) {
    for (int x = 0; x + 8 <= shot.width; ++x) {
      // On a shot 640 wide, (120, 46) gives 46 * 640 + 120 = 29560, to which each letter's offsets
      // are added.
      const int base = y * shot.width + x;
      for (const Letter& l : small) {
        if (LetterAt(shot.pixels, l, base)) return Found(l.code, x, y);
      }
      // The bitmap font's glyphs stand on byte columns.
      if (x % 8 != 0 || y + 14 > shot.height) continue;
      for (const Letter& l : large) {
        if (LetterAt(shot.pixels, l, base)) return Found(l.code, x, y);
      }
    }
  }
  return {};
}

}  // namespace scenario
