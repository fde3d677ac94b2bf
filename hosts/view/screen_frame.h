// The picture a windowed host shows: the visible page through the palette,
// with the program's own mouse pointer over it, and which parts of it
// changed since the host last showed it.
#pragma once

#include <cstdint>
#include <vector>

#include "hosts/view/view_rect.h"

namespace host {

inline constexpr int POINTER_WIDTH = 11;
inline constexpr int POINTER_HEIGHT = 19;

// The classic arrow, hot spot at its top-left corner: '#' black outline,
// '.' white fill, ' ' clear.
extern const char* const POINTER_ARROW[POINTER_HEIGHT];
inline constexpr uint32_t POINTER_OUTLINE_RGB = 0x000000;
inline constexpr uint32_t POINTER_FILL_RGB = 0xFFFFFF;

// How a 32-bit pixel holds its channels.
enum class PixelLayout : uint8_t {
  Argb,  // 0xAARRGGBB (SDL's ARGB8888)
  Abgr,  // 0xAABBGGRR: the bytes R, G, B, A on a little-endian machine (a canvas's ImageData)
};

// 0xRRGGBB as an opaque pixel.
uint32_t OpaquePixel(uint32_t rgb, PixelLayout layout);

// A rectangle of screen pixels (0..639 x 0..349).
using ScreenRect = ViewRect;

// The picture kept between presents, so that a present costs what changed.
class ScreenFrame {
 public:
  explicit ScreenFrame(PixelLayout layout = PixelLayout::Argb);

  // The next Update counts the whole screen as changed (a new window, a new
  // channel order, pixels lost).
  void Invalidate() { whole_ = true; }
  void SetLayout(PixelLayout layout);

  // Brings the picture up to date with the visible page, the palette and
  // the pointer (drawn at (x, y) when `pointerShown`). Returns the parts
  // that differ from the picture of the last Update, a few rectangles apart
  // from one another: the rows the program changed, as narrow as the
  // changes; the pointer's old and new places. A pointer move alone reads
  // nothing of the page.
  const std::vector<ScreenRect>& Update(bool pointerShown, int pointerX, int pointerY);

  // SCREEN_WIDTH * SCREEN_HEIGHT pixels, row by row.
  const uint32_t* pixels() const { return pixels_.data(); }
  PixelLayout layout() const { return layout_; }

 private:
  void FindChangedRows();
  void Add(const ScreenRect& r);
  void Colour(const ScreenRect& r);

  PixelLayout layout_;
  bool whole_ = true;
  uint64_t generation_ = 0;
  uint32_t colours_[16] = {};
  std::vector<uint8_t> indices_, next_;
  std::vector<uint32_t> pixels_;
  bool pointerDrawn_ = false;
  int pointerX_ = 0, pointerY_ = 0;
  std::vector<ScreenRect> changed_;
};

// The whole picture at once, into SCREEN_WIDTH * SCREEN_HEIGHT pixels.
void ComposeFrame(uint32_t* pixels, PixelLayout layout, bool pointerShown, int pointerX,
                  int pointerY);
void DrawPointer(uint32_t* pixels, PixelLayout layout, int x, int y);

}  // namespace host
