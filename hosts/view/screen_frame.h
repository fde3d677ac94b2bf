// The picture a windowed host shows: the visible page through the palette,
// with the program's own mouse pointer over it.
#pragma once

#include <cstdint>

namespace host {

inline constexpr int POINTER_WIDTH = 11;
inline constexpr int POINTER_HEIGHT = 19;

// The classic arrow, hot spot at its top-left corner: '#' black outline,
// '.' white fill, ' ' clear.
extern const char* const POINTER_ARROW[POINTER_HEIGHT];

// How a 32-bit pixel holds its channels.
enum class PixelLayout : uint8_t {
  Argb,  // 0xAARRGGBB (SDL's ARGB8888)
  Abgr,  // 0xAABBGGRR: the bytes R, G, B, A on a little-endian machine (a canvas's ImageData)
};

// 0xRRGGBB as an opaque pixel.
uint32_t OpaquePixel(uint32_t rgb, PixelLayout layout);

// SCREEN_WIDTH * SCREEN_HEIGHT pixels.
void ComposeFrame(uint32_t* pixels, PixelLayout layout, bool pointerShown, int pointerX,
                  int pointerY);
void DrawPointer(uint32_t* pixels, PixelLayout layout, int x, int y);

}  // namespace host
