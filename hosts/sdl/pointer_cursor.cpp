/*
 * Resamples the arrow bitmap to the picture's scale and gives it to SDL as a colour cursor. Fit
 * gets the pixels from PointerCursorImage, wraps them in a temporary surface and swaps the
 * finished cursor in for the one held, while Show just switches visibility.
 */
#include "hosts/sdl/pointer_cursor.h"

#include <cmath>

#include "hosts/view/screen_frame.h"
#include "platform/host_api.h"

namespace host {

CursorImage PointerCursorImage(const ViewRect& view) {
  CursorImage image;
  if (view.w <= 0 || view.h <= 0) return image;
  const double sx = static_cast<double>(view.w) / pc::SCREEN_WIDTH;
  const double sy = static_cast<double>(view.h) / pc::SCREEN_HEIGHT;
  image.width = static_cast<int>(std::ceil(POINTER_WIDTH * sx));
  image.height = static_cast<int>(std::ceil(POINTER_HEIGHT * sy));
  image.pixels.assign(static_cast<size_t>(image.width) * image.height, 0);
  const uint32_t outline = OpaquePixel(POINTER_OUTLINE_RGB, PixelLayout::Argb);
  const uint32_t fill = OpaquePixel(POINTER_FILL_RGB, PixelLayout::Argb);
  for (int j = 0; j < image.height; ++j) {
    // Sampled at the pixel's centre: with sy = 1.5, j = 0, 1, 2 give 0.33, 1.0, 1.67, so arrow
    // rows 0, 1, 1.
    const int row = static_cast<int>((j + 0.5) / sy);
    // Rounding the size up can put the last centre past the arrow; that row stays transparent.
    if (row >= POINTER_HEIGHT) continue;
    for (int i = 0; i < image.width; ++i) {
      const int col = static_cast<int>((i + 0.5) / sx);
      if (col >= POINTER_WIDTH) continue;
      const char c = POINTER_ARROW[row][col];
      if (c != ' ')
        image.pixels[static_cast<size_t>(j) * image.width + i] = c == '#' ? outline : fill;
    }
  }
  return image;
}

PointerCursor::~PointerCursor() {
  if (cursor_) SDL_FreeCursor(cursor_);
}

bool PointerCursor::Fit(const ViewRect& view) {
  if (cursor_ && view.w == viewW_ && view.h == viewH_) return true;
  CursorImage image = PointerCursorImage(view);
  if (image.width <= 0 || image.height <= 0) return cursor_ != nullptr;
  // The surface borrows image.pixels without copying, so image must outlive it.
  SDL_Surface* surface =
      SDL_CreateRGBSurfaceWithFormatFrom(image.pixels.data(), image.width, image.height, 32,
                                         image.width * 4, SDL_PIXELFORMAT_ARGB8888);
  if (!surface) return false;
  SDL_Cursor* made = SDL_CreateColorCursor(surface, 0, 0);
  SDL_FreeSurface(surface);
  if (!made) return false;
  // The new cursor is set before the old one is freed, so the one in use is never the one
  // destroyed.
  SDL_SetCursor(made);
  if (cursor_) SDL_FreeCursor(cursor_);
  cursor_ = made;
  viewW_ = view.w;
  viewH_ = view.h;
  return true;
}

void PointerCursor::Show(bool shown) {
  SDL_ShowCursor(shown ? SDL_ENABLE : SDL_DISABLE);
}

}  // namespace host
