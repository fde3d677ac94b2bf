// OutTextXY and the default 8x8 bitmap font. A bitmap character is drawn only
// when its whole cell lies on the screen, as the classic driver clips text at
// the character; the pen moves on either way.
#include "platform/default_font8x8.h"
#include "platform/ega.h"
#include "platform/graph.h"
#include "platform/graph_state.h"

namespace pc {
namespace graph {

namespace {

constexpr int CELL = 8;
// A stroked font at a fixed size n is drawn at n / 4 of its own units.
constexpr int STROKED_SIZE_DIVISOR = 4;

// At scale 1 a glyph row is at most two byte writes per plane.
void DrawGlyph(int x, int y, const uint8_t* glyph, int colour) {
  const int column = x / CELL, shift = x % CELL;
  for (int r = 0; r < CELL; ++r) {
    const uint8_t bits = glyph[r];
    if (bits == 0) continue;
    WriteBits(y + r, column, static_cast<uint8_t>(bits >> shift), 0xFF, colour);
    if (shift != 0) {
      WriteBits(y + r, column + 1, static_cast<uint8_t>(bits << (CELL - shift)), 0xFF, colour);
    }
  }
}

void DrawScaledGlyph(int x, int y, const uint8_t* glyph, int colour, int scale) {
  for (int r = 0; r < CELL; ++r) {
    for (int c = 0; c < CELL; ++c) {
      if ((glyph[r] & (0x80 >> c)) == 0) continue;
      for (int dy = 0; dy < scale; ++dy) {
        for (int dx = 0; dx < scale; ++dx) Plot(x + c * scale + dx, y + r * scale + dy, colour);
      }
    }
  }
}

}  // namespace

const uint8_t* BitmapGlyph(uint8_t code) {
  if (code < DEFAULT_FONT_GLYPHS) return DEFAULT_FONT_8X8[code];
  const uint8_t* upper = Graph().upperGlyphs;
  return upper ? upper + (code - DEFAULT_FONT_GLYPHS) * CELL : nullptr;
}

void DrawBitmapText(int x, int y, const uint8_t* text, size_t length, int scale) {
  const int colour = Graph().colour, size = CELL * scale;
  for (size_t i = 0; i < length; ++i, x += size) {
    const uint8_t* glyph = BitmapGlyph(text[i]);
    if (!glyph || x < 0 || y < 0 || x + size > SCREEN_WIDTH || y + size > SCREEN_HEIGHT) continue;
    if (scale == 1) {
      DrawGlyph(x, y, glyph, colour);
    } else {
      DrawScaledGlyph(x, y, glyph, colour, scale);
    }
  }
}

}  // namespace graph

void OutTextXY(int x, int y, std::string_view cp866) {
  const graph::GraphState& g = graph::Graph();
  const auto* text = reinterpret_cast<const uint8_t*>(cp866.data());
  if (g.font == DEFAULT_FONT) {
    graph::DrawBitmapText(x, y, text, cp866.size(), g.charSize < 1 ? 1 : g.charSize);
  } else {
    const graph::StrokedFont& font = g.fonts[g.font - 1];
    if (g.charSize == USER_CHAR_SIZE) {
      graph::DrawStrokedText(font, x, y, text, cp866.size(), {g.multX, g.divX, g.multY, g.divY});
    } else {
      const int n = g.charSize;
      graph::DrawStrokedText(font, x, y, text, cp866.size(),
                             {n, graph::STROKED_SIZE_DIVISOR, n, graph::STROKED_SIZE_DIVISOR});
    }
  }
  graph::EndDrawing();
}

void SetUpperGlyphTable(const uint8_t* glyphs) {
  graph::Graph().upperGlyphs = glyphs;
  graph::ResetAdapter();
}

}  // namespace pc
