// BGI-style graphics routines drawing into the active page through the
// adapter's planes. Every routine leaves the adapter in its default state
// (map mask 0Fh, write mode 0, read map 0), as the real driver reprograms it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace pc {

enum : int { SOLID_LINE = 0, DOTTED_LINE = 1, CENTER_LINE = 2, DASHED_LINE = 3, USERBIT_LINE = 4 };
enum : int { NORM_WIDTH = 1, THICK_WIDTH = 3 };
enum : int { EMPTY_FILL = 0, SOLID_FILL = 1, USER_FILL = 12 };
enum : int { COPY_PUT = 0, XOR_PUT = 1, OR_PUT = 2, AND_PUT = 3, NOT_PUT = 4 };
enum : int { DEFAULT_FONT = 0 };
enum : int { HORIZ_DIR = 0 };
enum : int { USER_CHAR_SIZE = 0 };

void InitGraph();  // EGA 640x350x16, two pages, default styles
// Back to the state before any call: no fonts registered, no upper glyph
// table, default styles (for tests).
void ResetGraph();
int GetMaxX();
int GetMaxY();
void SetActivePage(int page);
void SetVisualPage(int page);
int GetActivePage();

void SetColor(int colour);
int GetColor();
void SetLineStyle(int style, uint16_t pattern, int thickness);
void SetFillStyle(int pattern, int colour);
void SetFillPattern(const uint8_t pattern[8], int colour);

void Bar(int x1, int y1, int x2, int y2);
void Rectangle(int x1, int y1, int x2, int y2);
void Line(int x1, int y1, int x2, int y2);
void Circle(int x, int y, int radius);
void FloodFill(int x, int y, int border);
void MoveTo(int x, int y);

// Text in the current colour; only set glyph pixels are written.
void OutTextXY(int x, int y, std::string_view cp866);
void SetTextStyle(int font, int direction, int charSize);
void SetUserCharSize(int multX, int divX, int multY, int divY);
// A CHR stroked font image held in memory by the caller for the whole run.
// Returns the font number (1 for the first), or a negative number if rejected.
int RegisterBGIfont(const uint8_t* image, size_t size);
// Whether RegisterBGIfont would take the image (while a font slot is free).
bool ValidBGIfont(const uint8_t* image, size_t size);
// The glyphs of codes 128..255 for the default font (interrupt vector 1Fh):
// 128 glyphs of 8 bytes, held by the caller. nullptr draws nothing for them.
void SetUpperGlyphTable(const uint8_t* glyphs);

uint32_t ImageSize(int x1, int y1, int x2, int y2);
void GetImage(int x1, int y1, int x2, int y2, void* buffer);
void PutImage(int x, int y, const void* buffer, int op);

int GetPixel(int x, int y);
void PutPixel(int x, int y, int colour);
void SetAllPalette(const uint8_t colours[16]);
// Leaves graphics: the host takes the picture away; later text goes to stdout.
void RestoreCrtMode();

}  // namespace pc
