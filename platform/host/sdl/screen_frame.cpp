/*
 * Builds the whole screen as ARGB pixels: colour indices of the visible page go through the
 * 16-entry palette, then the arrow is laid on top. ComposeFrame rewrites every pixel before it
 * calls DrawPointer, so no earlier arrow shows through.
 */
#include "platform/host/sdl/screen_frame.h"

#include <array>
#include <cstddef>
#include <vector>

#include "platform/host/host_api.h"

namespace pc {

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
inline constexpr uint32_t POINTER_OUTLINE = OPAQUE | 0x000000;
inline constexpr uint32_t POINTER_FILL = OPAQUE | 0xFFFFFF;

void DrawPointer(uint32_t* argb, int x, int y) {
  for (int row = 0; row < POINTER_HEIGHT; ++row) {
    int sy = y + row;
    if (sy < 0 || sy >= SCREEN_HEIGHT) continue;
    for (int col = 0; col < POINTER_WIDTH; ++col) {
      int sx = x + col;
      char c = POINTER_ARROW[row][col];
      // Clipped pixel by pixel, so the arrow may hang off an edge: at x = -3 columns 0 to 2 are
      // skipped and column 3 lands on sx 0. Without the sx test they would spill into the row
      // above.
      if (c == ' ' || sx < 0 || sx >= SCREEN_WIDTH) continue;
      argb[sy * SCREEN_WIDTH + sx] = c == '#' ? POINTER_OUTLINE : POINTER_FILL;
    }
  }
}

void ComposeFrame(uint32_t* argb, bool pointerShown, int pointerX, int pointerY) {
  // Reused by every call, so calls must not overlap.
  static std::vector<uint8_t> indices(SCREEN_WIDTH * SCREEN_HEIGHT);
  RenderVisiblePage(indices.data());
  std::array<uint32_t, 16> colours = PaletteRgb();
  for (uint32_t& c : colours) c |= OPAQUE;
  for (std::size_t i = 0; i < indices.size(); ++i) argb[i] = colours[indices[i] & 0x0F];
  if (pointerShown) DrawPointer(argb, pointerX, pointerY);
}

}  // namespace pc
