#include "hosts/view/screen_frame.h"

#include <array>
#include <cstddef>
#include <vector>

#include "platform/host_api.h"

namespace host {

const char* const POINTER_ARROW[POINTER_HEIGHT] = {
    "#          ",  //
    "##         ",  //
    "#.#        ",  //
    "#..#       ",  //
    "#...#      ",  //
    "#....#     ",  //
    "#.....#    ",  //
    "#......#   ",  //
    "#.......#  ",  //
    "#........# ",  //
    "#.........#",  //
    "#......####",  //
    "#...#..#   ",  //
    "#..# #..#  ",  //
    "#.#  #..#  ",  //
    "##    #..# ",  //
    "#     #..# ",  //
    "       #..#",  //
    "        ## ",  //
};

inline constexpr uint32_t OPAQUE = 0xFF000000;
inline constexpr uint32_t POINTER_OUTLINE_RGB = 0x000000;
inline constexpr uint32_t POINTER_FILL_RGB = 0xFFFFFF;

uint32_t OpaquePixel(uint32_t rgb, PixelLayout layout) {
  if (layout == PixelLayout::Abgr) {
    rgb = (rgb & 0x00FF00) | (rgb >> 16 & 0xFF) | (rgb & 0xFF) << 16;
  }
  return OPAQUE | rgb;
}

void DrawPointer(uint32_t* pixels, PixelLayout layout, int x, int y) {
  const uint32_t outline = OpaquePixel(POINTER_OUTLINE_RGB, layout);
  const uint32_t fill = OpaquePixel(POINTER_FILL_RGB, layout);
  for (int row = 0; row < POINTER_HEIGHT; ++row) {
    int sy = y + row;
    if (sy < 0 || sy >= pc::SCREEN_HEIGHT) continue;
    for (int col = 0; col < POINTER_WIDTH; ++col) {
      int sx = x + col;
      char c = POINTER_ARROW[row][col];
      if (c == ' ' || sx < 0 || sx >= pc::SCREEN_WIDTH) continue;
      pixels[sy * pc::SCREEN_WIDTH + sx] = c == '#' ? outline : fill;
    }
  }
}

void ComposeFrame(uint32_t* pixels, PixelLayout layout, bool pointerShown, int pointerX,
                  int pointerY) {
  static std::vector<uint8_t> indices(pc::SCREEN_WIDTH * pc::SCREEN_HEIGHT);
  pc::RenderVisiblePage(indices.data());
  std::array<uint32_t, 16> colours = pc::PaletteRgb();
  for (uint32_t& c : colours) c = OpaquePixel(c, layout);
  for (std::size_t i = 0; i < indices.size(); ++i) pixels[i] = colours[indices[i] & 0x0F];
  if (pointerShown) DrawPointer(pixels, layout, pointerX, pointerY);
}

}  // namespace host
