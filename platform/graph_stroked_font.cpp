// Stroked (CHR) fonts: RegisterBGIfont checks an image once so that drawing
// can trust its offsets; drawing still stops at the end of the font data, so
// a stroke list that runs off the end is cut there.
//
// Points are placed in font units and scaled once each: a point (x, y) of a
// character whose origin is at pen position px (font units) goes to
// (X + round((px + x) * multX / divX), Y + round((top - y) * multY / divY)),
// rounding to the nearest pixel with halves upward. The pen therefore never
// collects rounding errors along the text.
#include <cstring>

#include "platform/graph.h"
#include "platform/graph_state.h"

namespace pc {
namespace graph {

namespace {

constexpr uint8_t SIGNATURE[8] = {'P', 'K', 0x08, 0x08, 'B', 'G', 'I', ' '};
constexpr uint8_t DESCRIPTION_END = 0x1A;
constexpr size_t DESCRIPTION_LIMIT = 256;
// After the 1Ah: header size, font name, data size.
constexpr size_t FILE_HEADER_FIELDS = 2 + 4 + 2;
constexpr uint8_t STROKED_MARK = '+';
constexpr size_t STROKE_HEADER_SIZE = 16;
constexpr size_t COMMAND_SIZE = 2;
constexpr int CODES = 256;

// The classic library's results.
constexpr int GR_ERROR = -11;
constexpr int GR_INVALID_FONT = -13;

int Word(const uint8_t* at) {
  return at[0] | at[1] << 8;
}
int Signed8(uint8_t b) {
  return b < 0x80 ? b : b - 0x100;
}
int Signed7(uint8_t b) {
  return (b & 0x40) ? (b & 0x7F) - 0x80 : b & 0x7F;
}

int FloorDiv(int64_t a, int64_t b) {
  return static_cast<int>(a / b - ((a % b != 0) && ((a < 0) != (b < 0))));
}
int Scaled(int64_t units, int mult, int div) {
  return FloorDiv(2 * units * mult + div, 2 * int64_t{div});
}

// The checks of RegisterBGIfont; false for anything that does not fit.
bool Parse(const uint8_t* image, size_t size, StrokedFont& font) {
  if (image == nullptr || size < sizeof SIGNATURE) return false;
  if (std::memcmp(image, SIGNATURE, sizeof SIGNATURE) != 0) return false;
  const size_t limit = size < DESCRIPTION_LIMIT ? size : DESCRIPTION_LIMIT;
  const auto* mark = static_cast<const uint8_t*>(
      std::memchr(image + sizeof SIGNATURE, DESCRIPTION_END, limit - sizeof SIGNATURE));
  if (mark == nullptr) return false;
  const size_t fields = static_cast<size_t>(mark - image) + 1;
  if (fields + FILE_HEADER_FIELDS > size) return false;
  const size_t header = Word(image + fields);
  const size_t dataSize = Word(image + fields + 6);
  if (dataSize < STROKE_HEADER_SIZE || header + dataSize > size) return false;
  const uint8_t* h = image + header;
  if (h[0] != STROKED_MARK) return false;
  const int count = Word(h + 1), first = h[4];
  const size_t strokes = Word(h + 5);
  if (count < 1 || first + count > CODES) return false;
  if (STROKE_HEADER_SIZE + 3 * size_t(count) > dataSize || strokes >= dataSize) return false;
  for (int i = 0; i < count; ++i) {
    const size_t at = strokes + Word(h + STROKE_HEADER_SIZE + 2 * i);
    if (at + COMMAND_SIZE > dataSize) return false;
  }
  font.image = image;
  font.end = header + dataSize;
  std::memcpy(font.name, image + fields + 2, sizeof font.name);
  font.offsets = header + STROKE_HEADER_SIZE;
  font.widths = font.offsets + 2 * size_t(count);
  font.strokes = header + strokes;
  font.first = first;
  font.count = count;
  font.top = Signed8(h[8]);
  return true;
}

}  // namespace

void DrawStrokedText(const StrokedFont& font, int x, int y, const uint8_t* text, size_t length,
                     TextScale scale) {
  const int colour = Graph().colour;
  const uint8_t* image = font.image;
  int pen = 0;
  for (size_t i = 0; i < length; ++i) {
    const int index = text[i] - font.first;
    if (index < 0 || index >= font.count) continue;
    size_t at = font.strokes + Word(image + font.offsets + 2 * index);
    int fromX = x, fromY = y;
    for (; at + COMMAND_SIZE <= font.end; at += COMMAND_SIZE) {
      const uint8_t b1 = image[at], b2 = image[at + 1];
      const bool op1 = b1 & 0x80, op2 = b2 & 0x80;
      if (!op1 && !op2) break;
      if (!op1) continue;  // a scan command: not used by the library's own fonts
      const int px = x + Scaled(pen + Signed7(b1), scale.multX, scale.divX);
      const int py = y + Scaled(font.top - Signed7(b2), scale.multY, scale.divY);
      if (op2) DrawLine(fromX, fromY, px, py, colour, 0xFFFF, NORM_WIDTH);
      fromX = px;
      fromY = py;
    }
    pen += image[font.widths + index];
  }
}

}  // namespace graph

int RegisterBGIfont(const uint8_t* image, size_t size) {
  graph::ResetAdapter();
  graph::StrokedFont font;
  if (!graph::Parse(image, size, font)) return graph::GR_INVALID_FONT;
  graph::GraphState& g = graph::Graph();
  // A font of a name already registered takes that font's place and number.
  int slot = 0;
  while (slot < g.fontCount && std::memcmp(g.fonts[slot].name, font.name, sizeof font.name) != 0) {
    ++slot;
  }
  if (slot == graph::MAX_STROKED_FONTS) return graph::GR_ERROR;
  g.fonts[slot] = font;
  if (slot == g.fontCount) ++g.fontCount;
  return slot + 1;
}

bool ValidBGIfont(const uint8_t* image, size_t size) {
  graph::StrokedFont font;
  return graph::Parse(image, size, font);
}

}  // namespace pc
