// The picture the window shows: the visible page through the palette, with
// the program's own mouse pointer over it.
#pragma once

#include <cstdint>

namespace pc {

inline constexpr int POINTER_WIDTH = 11;
inline constexpr int POINTER_HEIGHT = 19;

// The classic arrow, hot spot at its top-left corner: '#' black outline,
// '.' white fill, ' ' clear.
extern const char* const POINTER_ARROW[POINTER_HEIGHT];

// SCREEN_WIDTH * SCREEN_HEIGHT pixels as 0xAARRGGBB.
void ComposeFrame(uint32_t* argb, bool pointerShown, int pointerX, int pointerY);
void DrawPointer(uint32_t* argb, int x, int y);

}  // namespace pc
