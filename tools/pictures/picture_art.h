// Drawing helpers for the pictures: text as bitmaps (proportional, or
// enlarged with smooth diagonals), and bevelled boxes. Page 0 is the canvas;
// page 1 is scratch for rendering text before it is measured or enlarged.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace pics {

struct Bitmap {
  int width = 0;
  int height = 0;
  std::vector<uint8_t> bits;  // row by row, 1 = ink

  bool At(int x, int y) const {
    return x >= 0 && y >= 0 && x < width && y < height && bits[size_t(y) * width + x];
  }
  void Set(int x, int y) { bits[size_t(y) * width + x] = 1; }
};

Bitmap MakeBitmap(int width, int height);

// One line of CP866 text in the default 8x8 font, each character trimmed to
// its ink and set one pixel apart; a blank is `spaceWidth` wide.
Bitmap ProportionalText(std::string_view cp866, int spaceWidth = 4);
// Scale2x: twice as wide and high, stair steps of diagonals smoothed.
Bitmap Scale2x(const Bitmap& in);
// Nearest-neighbour to another height (EGA pixels are tall).
Bitmap ScaleHeight(const Bitmap& in, int height);
// Every pixel within one step (8-neighbourhood) of ink.
Bitmap Dilate(const Bitmap& in);

// Sets the ink pixels of `b` at (x, y) in `colour`, or row by row in
// `colourOfRow` (its last entry repeats).
void Paint(const Bitmap& b, int x, int y, int colour);
void PaintRows(const Bitmap& b, int x, int y, const std::vector<int>& colourOfRow);

// Proportional text at (x, y), or centred on `centreX`.
int TextWidth(std::string_view cp866);
void Text(int x, int y, std::string_view cp866, int colour);
void TextCentred(int centreX, int y, std::string_view cp866, int colour);

void FillBox(int x1, int y1, int x2, int y2, int colour);
// A raised box: light top and left edge, dark bottom and right edge.
void Bevel(int x1, int y1, int x2, int y2, int light, int dark);
void Frame(int x1, int y1, int x2, int y2, int colour);
void HLine(int x1, int x2, int y, int colour);
// A filled ellipse with radii rx across and ry down.
void FillEllipse(int cx, int cy, int rx, int ry, int colour);
void VLine(int x, int y1, int y2, int colour);

}  // namespace pics
