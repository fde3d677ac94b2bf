// What the graphics routines share: their settings and the pixel primitives
// that write the active page's planes. Internal to the graphics routines.
#pragma once

#include <cstddef>
#include <cstdint>

namespace pc::graph {

inline constexpr int MAX_STROKED_FONTS = 10;
inline constexpr int MAX_CHAR_SIZE = 10;

// A registered CHR image, already checked: every offset below lies inside it.
struct StrokedFont {
  const uint8_t* image = nullptr;
  size_t end = 0;      // end of the font data (offset into image)
  char name[4] = {};   // the internal name: a font of the same name replaces it
  size_t widths = 0;   // offset of the advance widths
  size_t offsets = 0;  // offset of the per-character stroke offsets
  size_t strokes = 0;  // offset of the stroke definitions
  int first = 0;       // code of the first character
  int count = 0;       // number of characters
  int top = 0;         // origin to the top of a capital, font units
};

struct GraphState {
  int activePage = 0;
  int colour = 15;
  int lineStyle = 0;
  uint16_t linePattern = 0xFFFF;
  int thickness = 1;
  int fillStyle = 1;
  int fillColour = 15;
  uint8_t userPattern[8] = {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF};
  int font = 0;
  int charSize = 1;
  int multX = 1, divX = 1, multY = 1, divY = 1;
  int currentX = 0, currentY = 0;
  const uint8_t* upperGlyphs = nullptr;
  StrokedFont fonts[MAX_STROKED_FONTS];
  int fontCount = 0;
};

GraphState& Graph();
// The 8x8 glyph of `code` in the default font: its own for 0..127, the
// program's table (SetUpperGlyphTable) for 128..255, nullptr while there is none.
const uint8_t* BitmapGlyph(uint8_t code);
// Styles, colours and the current position back to their InitGraph values;
// fonts and the upper glyph table stay.
void ResetStyles();

// Every routine ends with one of these: the adapter back in its default state
// (as the real driver reprograms it), and for a drawing routine the viewers
// told that the picture may have changed.
void ResetAdapter();
void EndDrawing();

// Offset of the active page within a plane.
uint32_t PageBase();
bool OnScreen(int x, int y);
int ReadPixel(int x, int y);
void Plot(int x, int y, int colour);
// Stores colour into the bits of `mask` of one byte of the active page; bits
// of `mask` that are clear in `pattern` get colour 0.
void WriteBits(int y, int column, uint8_t mask, uint8_t pattern, int colour);
// One row of the fill style from xa to xb (clipped), a byte per plane at a time.
void FillSpan(int y, int xa, int xb);
// A line in the given colour, pattern and thickness (1 or 3), clipped.
void DrawLine(int x1, int y1, int x2, int y2, int colour, uint16_t pattern, int thickness);

// Text in the current colour at (x, y), top-left justified.
void DrawBitmapText(int x, int y, const uint8_t* text, size_t length, int scale);
struct TextScale {
  int multX, divX, multY, divY;
};
void DrawStrokedText(const StrokedFont& font, int x, int y, const uint8_t* text, size_t length,
                     TextScale scale);

}  // namespace pc::graph
