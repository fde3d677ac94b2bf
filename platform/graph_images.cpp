// GetImage/PutImage. The buffer: width - 1 and height - 1 (16 bits each), then
// for each row the bytes of plane 0, 1, 2 and 3, the row's first pixel in bit 7
// of its first byte whatever the screen alignment it came from.
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <utility>

#include "platform/ega.h"
#include "platform/graph.h"
#include "platform/graph_state.h"

namespace pc {

namespace {

constexpr uint32_t IMAGE_HEADER = 4;
// ImageSize counts two bytes more than the header and the rows take.
constexpr uint32_t IMAGE_SLACK = 2;

int BytesPerRow(int width) {
  return (width + 7) / 8;
}

// The 8 bits of a row of `length` bytes that start at bit `start` (bit 0 =
// bit 7 of byte 0); bits outside the row read as 0.
uint8_t BitsAt(const uint8_t* row, int length, int start) {
  const int byte = start >> 3, shift = start & 7;
  const unsigned hi = byte >= 0 && byte < length ? row[byte] : 0;
  const unsigned lo = byte + 1 >= 0 && byte + 1 < length ? row[byte + 1] : 0;
  return static_cast<uint8_t>(((hi << 8 | lo) << shift) >> 8);
}

void Put16(uint8_t* at, int value) {
  at[0] = static_cast<uint8_t>(value & 0xFF);
  at[1] = static_cast<uint8_t>((value >> 8) & 0xFF);
}

int Get16(const uint8_t* at) {
  return at[0] | at[1] << 8;
}

uint8_t Combine(int op, uint8_t old, uint8_t src) {
  switch (op) {
    case XOR_PUT:
      return old ^ src;
    case OR_PUT:
      return old | src;
    case AND_PUT:
      return old & src;
    case NOT_PUT:
      return static_cast<uint8_t>(~src);
    default:
      return src;
  }
}

}  // namespace

uint32_t ImageSize(int x1, int y1, int x2, int y2) {
  const uint32_t width = std::abs(x2 - x1) + 1, rows = std::abs(y2 - y1) + 1;
  return IMAGE_HEADER + IMAGE_SLACK + 4 * rows * BytesPerRow(width);
}

void GetImage(int x1, int y1, int x2, int y2, void* buffer) {
  if (x1 > x2) std::swap(x1, x2);
  if (y1 > y2) std::swap(y1, y2);
  const int width = x2 - x1 + 1, rows = y2 - y1 + 1, bytes = BytesPerRow(width);
  auto* out = static_cast<uint8_t*>(buffer);
  Put16(out, width - 1);
  Put16(out + 2, rows - 1);
  out += IMAGE_HEADER;
  // Bits past the right edge of the image are left clear.
  const uint8_t lastMask = static_cast<uint8_t>(0xFF << (8 * bytes - width));
  const EgaState& ega = Ega();
  for (int y = y1; y <= y2; ++y) {
    for (int p = 0; p < 4; ++p) {
      if (y < 0 || y >= SCREEN_HEIGHT) {
        std::memset(out, 0, bytes);
      } else {
        const uint8_t* row = &ega.plane[p][graph::PageBase() + y * BYTES_PER_ROW];
        for (int j = 0; j < bytes; ++j) out[j] = BitsAt(row, BYTES_PER_ROW, x1 + 8 * j);
        out[bytes - 1] &= lastMask;
      }
      out += bytes;
    }
  }
  graph::ResetAdapter();
}

void PutImage(int x, int y, const void* buffer, int op) {
  const auto* in = static_cast<const uint8_t*>(buffer);
  const int width = Get16(in) + 1, rows = Get16(in + 2) + 1, bytes = BytesPerRow(width);
  in += IMAGE_HEADER;
  const int left = std::max(x, 0), right = std::min(x + width - 1, SCREEN_WIDTH - 1);
  EgaState& ega = Ega();
  for (int r = 0; r < rows && left <= right; ++r, in += 4 * bytes) {
    const int row = y + r;
    if (row < 0 || row >= SCREEN_HEIGHT) continue;
    for (int p = 0; p < 4; ++p) {
      const uint8_t* src = in + p * bytes;
      uint8_t* dst = &ega.plane[p][graph::PageBase() + row * BYTES_PER_ROW];
      for (int column = left / 8; column <= right / 8; ++column) {
        const int from = std::max(left, column * 8), to = std::min(right, column * 8 + 7);
        const uint8_t mask =
            static_cast<uint8_t>((0xFF >> (from - column * 8)) & (0xFF << (column * 8 + 7 - to)));
        const uint8_t value = Combine(op, dst[column], BitsAt(src, bytes, column * 8 - x));
        dst[column] = static_cast<uint8_t>((dst[column] & ~mask) | (value & mask));
      }
    }
  }
  graph::EndDrawing();
}

}  // namespace pc
