/*
 * Turns text into bitmaps of ink and paints them, and draws simple shapes, through the virtual
 * PC's graphics routines. Each character is drawn on the scratch page and read back, then trimmed
 * and joined to its neighbours; the result can be enlarged or thickened before it is painted. The
 * shape helpers draw on the active page and leave the current colour or fill style changed.
 * Rendering text makes the canvas page active again, so callers should be drawing there.
 */
#include "tools/pictures/picture_art.h"

#include <algorithm>
#include <cmath>

#include "platform/ega.h"
#include "platform/graph.h"

namespace pics {

namespace {

constexpr int GLYPH = 8;
constexpr int SCRATCH_PAGE = 1;
constexpr int CANVAS_PAGE = 0;

// The 8x8 glyph of one character, as the graphics routines draw it.
Bitmap GlyphBitmap(uint8_t code) {
  pc::SetActivePage(SCRATCH_PAGE);
  pc::SetFillStyle(pc::SOLID_FILL, 0);
  // Clears the cell, or the ink of the character drawn before would be read back with this one.
  pc::Bar(0, 0, GLYPH - 1, GLYPH - 1);
  pc::SetColor(1);
  const char text[1] = {static_cast<char>(code)};
  // The explicit length is needed because the one-character array has no terminating zero.
  pc::OutTextXY(0, 0, std::string_view(text, 1));
  Bitmap b = MakeBitmap(GLYPH, GLYPH);
  for (int y = 0; y < GLYPH; ++y) {
    for (int x = 0; x < GLYPH; ++x) {
      if (pc::PixelAt(SCRATCH_PAGE, x, y) != 0) b.Set(x, y);
    }
  }
  // Without this the next shape would land on the scratch page.
  pc::SetActivePage(CANVAS_PAGE);
  return b;
}

}  // namespace

Bitmap MakeBitmap(int width, int height) {
  Bitmap b;
  b.width = width;
  b.height = height;
  b.bits.assign(size_t(width) * height, 0);
  return b;
}

Bitmap ProportionalText(std::string_view cp866, int spaceWidth) {
  std::vector<Bitmap> glyphs;
  std::vector<int> left, right;
  int width = 0;
  for (char c : cp866) {
    Bitmap g = GlyphBitmap(static_cast<uint8_t>(c));
    // Start values that the first ink pixel replaces; r still at -1 afterwards marks a character
    // without ink.
    int l = GLYPH, r = -1;
    for (int x = 0; x < GLYPH; ++x) {
      for (int y = 0; y < GLYPH; ++y) {
        if (g.At(x, y)) l = std::min(l, x), r = std::max(r, x);
      }
    }
    // With spaceWidth 4 this gives columns 0 to 2, three wide, and the gap of one makes up the
    // fourth.
    if (r < 0) l = 0, r = spaceWidth - 2;  // a blank: its width, less the gap
    // The gap goes before each glyph except the first: glyphs 5 and 3 wide make 5 + 1 + 3 = 9.
    if (!glyphs.empty()) ++width;
    width += r - l + 1;
    glyphs.push_back(g);
    left.push_back(l);
    right.push_back(r);
  }
  Bitmap out = MakeBitmap(std::max(width, 0), GLYPH);
  int x0 = 0;
  for (size_t i = 0; i < glyphs.size(); ++i) {
    for (int x = left[i]; x <= right[i]; ++x) {
      for (int y = 0; y < GLYPH; ++y) {
        if (glyphs[i].At(x, y)) out.Set(x0 + x - left[i], y);
      }
    }
    x0 += right[i] - left[i] + 2;
  }
  return out;
}

Bitmap Scale2x(const Bitmap& in) {
  Bitmap out = MakeBitmap(in.width * 2, in.height * 2);
  for (int y = 0; y < in.height; ++y) {
    for (int x = 0; x < in.width; ++x) {
      const bool p = in.At(x, y);
      const bool a = in.At(x, y - 1), b = in.At(x + 1, y), c = in.At(x - 1, y), d = in.At(x, y + 1);
      bool e0 = p, e1 = p, e2 = p, e3 = p;
      // a, b, c and d are the pixels above, right, left and below. A quarter takes the colour of
      // its two neighbours where they agree. A blank pixel with ink above and to the left, and
      // none right or below, gets just its top left quarter filled, which softens the step.
      if (a != d && c != b) {
        e0 = c == a ? c : p;
        e1 = a == b ? b : p;
        e2 = c == d ? c : p;
        e3 = d == b ? b : p;
      }
      if (e0) out.Set(2 * x, 2 * y);
      if (e1) out.Set(2 * x + 1, 2 * y);
      if (e2) out.Set(2 * x, 2 * y + 1);
      if (e3) out.Set(2 * x + 1, 2 * y + 1);
    }
  }
  return out;
}

Bitmap ScaleHeight(const Bitmap& in, int height) {
  Bitmap out = MakeBitmap(in.width, height);
  for (int y = 0; y < height; ++y) {
    // Samples at the middle of each new row, which keeps the index below in.height. From 8 rows to
    // 11, rows 0, 5 and 10 are taken from 0, 4 and 7.
    const int from = (2 * y + 1) * in.height / (2 * height);
    for (int x = 0; x < in.width; ++x) {
      if (in.At(x, from)) out.Set(x, y);
    }
  }
  return out;
}

Bitmap Dilate(const Bitmap& in) {
  // The result keeps the input's size, so growth past the edge is lost unless the input has a
  // blank margin. Reading from `in` and writing elsewhere keeps the growth to one step.
  Bitmap out = MakeBitmap(in.width, in.height);
  for (int y = 0; y < in.height; ++y) {
    for (int x = 0; x < in.width; ++x) {
      bool near = false;
      for (int dy = -1; dy <= 1 && !near; ++dy) {
        for (int dx = -1; dx <= 1 && !near; ++dx) near = in.At(x + dx, y + dy);
      }
      if (near) out.Set(x, y);
    }
  }
  return out;
}

void Paint(const Bitmap& b, int x, int y, int colour) {
  PaintRows(b, x, y, std::vector<int>(size_t(b.height), colour));
}

void PaintRows(const Bitmap& b, int x, int y, const std::vector<int>& colourOfRow) {
  for (int row = 0; row < b.height; ++row) {
    // Rows past the list's end use its last colour, so a bitmap with rows needs at least one
    // entry.
    const int colour = colourOfRow[std::min<size_t>(size_t(row), colourOfRow.size() - 1)];
    for (int col = 0; col < b.width; ++col) {
      // Pixels without ink are skipped, so the background shows through the text.
      if (b.At(col, row)) pc::PutPixel(x + col, y + row, colour);
    }
  }
}

int TextWidth(std::string_view cp866) {
  return ProportionalText(cp866).width;
}

void Text(int x, int y, std::string_view cp866, int colour) {
  Paint(ProportionalText(cp866), x, y, colour);
}

void TextCentred(int centreX, int y, std::string_view cp866, int colour) {
  const Bitmap b = ProportionalText(cp866);
  Paint(b, centreX - b.width / 2, y, colour);
}

void FillBox(int x1, int y1, int x2, int y2, int colour) {
  pc::SetFillStyle(pc::SOLID_FILL, colour);
  pc::Bar(x1, y1, x2, y2);
}

void HLine(int x1, int x2, int y, int colour) {
  pc::SetColor(colour);
  pc::Line(x1, y, x2, y);
}

void VLine(int x, int y1, int y2, int colour) {
  pc::SetColor(colour);
  pc::Line(x, y1, x, y2);
}

void FillEllipse(int cx, int cy, int rx, int ry, int colour) {
  for (int dy = -ry; dy <= ry; ++dy) {
    // The added half keeps t below 1 at the outermost rows, so they still get a width. Radii of 2
    // give rows 3, 5, 5, 5 and 3 pixels wide.
    const double t = double(dy) / (ry + 0.5);
    const int half = int(std::lround((rx + 0.5) * std::sqrt(1.0 - t * t) - 0.5));
    HLine(cx - half, cx + half, cy + dy, colour);
  }
}

void Frame(int x1, int y1, int x2, int y2, int colour) {
  pc::SetColor(colour);
  pc::Rectangle(x1, y1, x2, y2);
}

// Passing the two colours the other way round makes the box look sunk.
void Bevel(int x1, int y1, int x2, int y2, int light, int dark) {
  HLine(x1, x2, y1, light);
  VLine(x1, y1, y2, light);
  HLine(x1 + 1, x2, y2, dark);
  VLine(x2, y1 + 1, y2, dark);
}

}  // namespace pics
