/*
 * Models the adapter as one shared EgaState: four bit planes that CPU-style reads and writes reach
 * through registers and latches, and that the viewers decode into colour indices. A port write to
 * an index register selects what the next data write changes, so the index has to go out first.
 * VideoRead fills the latches that VideoWrite stores in write mode 1, so a copy in that mode reads
 * each source byte just before writing its destination.
 */
#include "platform/ega.h"

#include <algorithm>
#include <cstring>
#include <iterator>

#include "platform/screen_size.h"

namespace pc {
namespace {

// A CPU address in the A000h window -> offset within a plane.
uint16_t PlaneOffset(uint16_t segment, uint16_t offset) {
  // A800h:0010h gives 0x800 * 16 + 0x10 = 0x8010, byte 16 of page 1. The cast wraps the sum to 16
  // bits, so the result stays inside a plane.
  return static_cast<uint16_t>((segment - SEG_PAGE0) * 16u + offset);
}

void WriteRegister(uint16_t dataPort, uint8_t index, uint8_t value) {
  EgaState& ega = Ega();
  if (dataPort == PORT_SEQ_DATA) {
    if (index == SEQ_MAP_MASK) ega.mapMask = value & 0x0F;
  } else if (index == GC_READ_MAP) {
    ega.readMap = value & 3;
  } else if (index == GC_MODE) {
    ega.writeMode = value & 3;
  }
}

}  // namespace

EgaState& Ega() {
  static EgaState state;
  return state;
}

void ResetEga() {
  EgaState& ega = Ega();
  const uint64_t generation = ega.generation;
  std::memset(ega.plane, 0, sizeof ega.plane);
  std::fill(std::begin(ega.latch), std::end(ega.latch), 0);
  ega.seqIndex = 0;
  ega.gcIndex = 0;
  ega.mapMask = 0x0F;
  ega.readMap = 0;
  ega.writeMode = 0;
  std::copy(std::begin(EGA_DEFAULT_PALETTE), std::end(EGA_DEFAULT_PALETTE), ega.palette);
  ega.visualPage = 0;
  ega.graphicsMode = false;
  // Never runs backwards: a viewer holding an old number must still present.
  ega.generation = generation + 1;
}

void PortOut(uint16_t port, uint8_t value) {
  EgaState& ega = Ega();
  switch (port) {
    case PORT_SEQ_INDEX:
      ega.seqIndex = value;
      break;
    case PORT_SEQ_DATA:
      WriteRegister(port, ega.seqIndex, value);
      break;
    case PORT_GC_INDEX:
      ega.gcIndex = value;
      break;
    case PORT_GC_DATA:
      WriteRegister(port, ega.gcIndex, value);
      break;
    default:
      break;
  }
}

uint8_t VideoRead(uint16_t segment, uint16_t offset) {
  EgaState& ega = Ega();
  const uint16_t at = PlaneOffset(segment, offset);
  // All four latches load whatever the read map is; it only picks the byte returned.
  for (int p = 0; p < 4; ++p) ega.latch[p] = ega.plane[p][at];
  return ega.latch[ega.readMap];
}

void VideoWrite(uint16_t segment, uint16_t offset, uint8_t value) {
  EgaState& ega = Ega();
  const uint16_t at = PlaneOffset(segment, offset);
  for (int p = 0; p < 4; ++p) {
    if ((ega.mapMask & (1 << p)) == 0) continue;
    // In write mode 1 `value` is ignored and each enabled plane takes its own latch.
    ega.plane[p][at] = ega.writeMode == 1 ? ega.latch[p] : value;
  }
  ++ega.generation;
}

uint8_t BiosVideoMode() {
  return VIDEO_MODE_EGA_HI;
}

void SetMapMask(uint8_t mask) {
  PortOut(PORT_SEQ_INDEX, SEQ_MAP_MASK);
  PortOut(PORT_SEQ_DATA, mask);
}

void SetReadMap(uint8_t plane) {
  PortOut(PORT_GC_INDEX, GC_READ_MAP);
  PortOut(PORT_GC_DATA, plane);
}

void SetWriteMode(uint8_t mode) {
  PortOut(PORT_GC_INDEX, GC_MODE);
  PortOut(PORT_GC_DATA, mode);
}

int PixelAt(int page, int x, int y) {
  if (x < 0 || x >= SCREEN_WIDTH || y < 0 || y >= SCREEN_HEIGHT) return 0;
  const EgaState& ega = Ega();
  const uint32_t at = (page ? PAGE1_OFFSET : 0) + y * BYTES_PER_ROW + x / 8;
  // The leftmost pixel is the top bit: x = 10 is bit 5 of byte 1 in its row.
  const int bit = 7 - x % 8;
  int colour = 0;
  for (int p = 0; p < 4; ++p) colour |= ((ega.plane[p][at] >> bit) & 1) << p;
  return colour;
}

namespace {

// For each plane byte, its eight bits as eight bytes of 0 or 1, leftmost
// first: a byte column of the four planes becomes eight colour indices in
// four lookups, shifts and ORs (no bit carries into the next byte).
struct PlaneBits {
  uint64_t bits[256];
  PlaneBits() {
    for (int value = 0; value < 256; ++value) {
      uint8_t pixels[8];
      for (int i = 0; i < 8; ++i) pixels[i] = (value >> (7 - i)) & 1;
      // Copying bytes, not shifting them in, keeps the leftmost pixel first in memory on a host of
      // either byte order.
      std::memcpy(&bits[value], pixels, sizeof pixels);
    }
  }
};

}  // namespace

void RenderPage(int page, uint8_t* out) {
  static const PlaneBits table;
  const EgaState& ega = Ega();
  const uint32_t base = page ? PAGE1_OFFSET : 0;
  for (uint32_t at = base; at < base + uint32_t{BYTES_PER_ROW} * SCREEN_HEIGHT; ++at) {
    // Plane p adds 1 << p to a pixel: 0x80 in planes 0 and 2 alone makes the first of the eight
    // pixels colour 5.
    const uint64_t pixels = table.bits[ega.plane[0][at]] | table.bits[ega.plane[1][at]] << 1 |
                            table.bits[ega.plane[2][at]] << 2 | table.bits[ega.plane[3][at]] << 3;
    std::memcpy(out, &pixels, sizeof pixels);
    out += sizeof pixels;
  }
}

uint32_t EgaColourRgb(uint8_t egaColour) {
  auto channel = [egaColour](int primaryBit, int secondaryBit) -> uint32_t {
    // A primary bit adds 0xAA and a secondary bit 0x55, so both give 0xFF. Colour 20 has bits 2
    // and 4 set: red 0xAA, green 0x55, blue 0, or 0xAA5500.
    return 0xAA * ((egaColour >> primaryBit) & 1) + 0x55 * ((egaColour >> secondaryBit) & 1);
  };
  return channel(2, 5) << 16 | channel(1, 4) << 8 | channel(0, 3);
}

}  // namespace pc
