// The EGA adapter: four planes of 64 KiB, the registers the program programs
// directly, and the palette. Page 0 is at plane offset 0 (segment A000h),
// page 1 at 0x8000 (segment A800h).
#pragma once

#include <cstdint>

#include "platform/screen_size.h"

namespace pc {

inline constexpr int BYTES_PER_ROW = 80;
inline constexpr uint32_t PLANE_SIZE = 65536;
inline constexpr uint16_t PAGE1_OFFSET = 0x8000;

inline constexpr uint16_t SEG_PAGE0 = 0xA000;
inline constexpr uint16_t SEG_PAGE1 = 0xA800;

inline constexpr uint16_t PORT_SEQ_INDEX = 0x3C4;
inline constexpr uint16_t PORT_SEQ_DATA = 0x3C5;
inline constexpr uint16_t PORT_GC_INDEX = 0x3CE;
inline constexpr uint16_t PORT_GC_DATA = 0x3CF;
inline constexpr uint8_t SEQ_MAP_MASK = 2;
inline constexpr uint8_t GC_READ_MAP = 4;
inline constexpr uint8_t GC_MODE = 5;

inline constexpr uint8_t VIDEO_MODE_EGA_HI = 0x10;

// The palette of power-on and of the mode set: the sixteen CGA colours, brown as 20.
inline constexpr uint8_t EGA_DEFAULT_PALETTE[16] = {0,  1,  2,  3,  4,  5,  20, 7,
                                                    56, 57, 58, 59, 60, 61, 62, 63};

struct EgaState {
  uint8_t plane[4][PLANE_SIZE] = {};
  uint8_t latch[4] = {};
  uint8_t seqIndex = 0;
  uint8_t gcIndex = 0;
  uint8_t mapMask = 0x0F;
  uint8_t readMap = 0;
  uint8_t writeMode = 0;
  uint8_t palette[16] = {};  // 6-bit EGA colours
  int visualPage = 0;
  bool graphicsMode = false;
  // Bumped by every change a viewer could see (video memory, palette, visible
  // page), so that hosts present only when something changed (FrameGeneration).
  uint64_t generation = 0;
};

EgaState& Ega();
// Back to power-on state: memory cleared, default registers (for tests and start-up).
void ResetEga();

// CPU access, as the program's own code does it.
void PortOut(uint16_t port, uint8_t value);
uint8_t VideoRead(uint16_t segment, uint16_t offset);  // loads all four latches
void VideoWrite(uint16_t segment, uint16_t offset, uint8_t value);
uint8_t BiosVideoMode();  // interrupt 10h service 0Fh

// Shorthands for the index/data port pairs.
void SetMapMask(uint8_t mask);
void SetReadMap(uint8_t plane);
void SetWriteMode(uint8_t mode);

// Viewers (tests, tools; the hosts' own are in platform/host_api.h): no
// side effects on latches or registers.
int PixelAt(int page, int x, int y);
void RenderPage(int page, uint8_t* out);  // SCREEN_WIDTH * SCREEN_HEIGHT colour indices
// 6-bit EGA colour -> 0xRRGGBB.
uint32_t EgaColourRgb(uint8_t egaColour);

}  // namespace pc
