// The pixel primitives of the graphics routines, and GetPixel/PutPixel.
#include <cstring>

#include "platform/ega.h"
#include "platform/graph.h"
#include "platform/graph_state.h"

namespace pc {
namespace graph {

void ResetAdapter() {
  EgaState& ega = Ega();
  ega.mapMask = 0x0F;
  ega.writeMode = 0;
  ega.readMap = 0;
}

// The primitives below write the planes without bumping the generation, so a drawing routine calls
// this once at its end and a whole figure counts as one change.
void EndDrawing() {
  ResetAdapter();
  ++Ega().generation;
}

uint32_t PageBase() {
  return Graph().activePage ? PAGE1_OFFSET : 0;
}

bool OnScreen(int x, int y) {
  return x >= 0 && x < SCREEN_WIDTH && y >= 0 && y < SCREEN_HEIGHT;
}

int ReadPixel(int x, int y) {
  if (!OnScreen(x, y)) return 0;
  return PixelAt(Graph().activePage, x, y);
}

// The mask picks the pixels to change, and a clear pattern bit among them paints colour 0 rather
// than skipping the pixel. With colour 5, mask 3Ch and pattern F0h, pixels 2 and 3 become 5 while
// 4 and 5 become 0. Nothing is clipped here, so callers must do that first.
void WriteBits(int y, int column, uint8_t mask, uint8_t pattern, int colour) {
  EgaState& ega = Ega();
  const uint32_t at = PageBase() + y * BYTES_PER_ROW + column;
  for (int p = 0; p < 4; ++p) {
    const uint8_t bits = (colour >> p) & 1 ? pattern : 0;
    uint8_t& byte = ega.plane[p][at];
    byte = static_cast<uint8_t>((byte & ~mask) | (bits & mask));
  }
}

void Plot(int x, int y, int colour) {
  if (!OnScreen(x, y)) return;
  WriteBits(y, x / 8, static_cast<uint8_t>(0x80 >> (x % 8)), 0xFF, colour);
}

void FillSpan(int y, int xa, int xb) {
  if (y < 0 || y >= SCREEN_HEIGHT) return;
  if (xa < 0) xa = 0;
  if (xb >= SCREEN_WIDTH) xb = SCREEN_WIDTH - 1;
  if (xa > xb) return;
  const GraphState& g = Graph();
  uint8_t pattern = 0xFF;
  int colour = g.fillColour;
  if (g.fillStyle == EMPTY_FILL) colour = 0;
  // Taking the pattern row from the screen row keeps the spans of an area aligned with each other.
  if (g.fillStyle == USER_FILL) pattern = g.userPattern[y % 8];

  const int first = xa / 8, last = xb / 8;
  // Both ends are inclusive: 10..29 gives 3Fh in byte 1 and FCh in byte 3, leaving byte 2 to be
  // filled whole.
  const uint8_t left = static_cast<uint8_t>(0xFF >> (xa % 8));
  const uint8_t right = static_cast<uint8_t>(0xFF << (7 - xb % 8));
  // Within one byte the masks must be combined, as either alone would paint past the other end:
  // 10..13 gives 3Fh & FCh = 3Ch.
  if (first == last) {
    WriteBits(y, first, left & right, pattern, colour);
    return;
  }
  WriteBits(y, first, left, pattern, colour);
  WriteBits(y, last, right, pattern, colour);
  if (last - first > 1) {
    EgaState& ega = Ega();
    const uint32_t at = PageBase() + y * BYTES_PER_ROW + first + 1;
    for (int p = 0; p < 4; ++p) {
      std::memset(&ega.plane[p][at], (colour >> p) & 1 ? pattern : 0, last - first - 1);
    }
  }
}

}  // namespace graph

int GetPixel(int x, int y) {
  const int colour = graph::ReadPixel(x, y);
  graph::ResetAdapter();
  return colour;
}

void PutPixel(int x, int y, int colour) {
  graph::Plot(x, y, colour & 15);
  graph::EndDrawing();
}

}  // namespace pc
