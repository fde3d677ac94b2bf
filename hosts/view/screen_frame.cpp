/*
 * Turns the visible page's palette indices into 32-bit pixels and finds which rectangles differ
 * from the previous call. Update renders the page into next_, compares it with indices_, collects
 * rectangles through Add, recolours only those and draws the pointer last. The pointer goes into
 * pixels_ but not into indices_, so recolouring its old place brings the page back there.
 * ComposeFrame builds the whole picture at once and needs no ScreenFrame.
 */
#include "hosts/view/screen_frame.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstring>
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

namespace {

inline constexpr uint32_t OPAQUE = 0xFF000000;
inline constexpr size_t SCREEN_PIXELS = size_t{pc::SCREEN_WIDTH} * pc::SCREEN_HEIGHT;
// More separate changes than this are shown as one rectangle around them.
inline constexpr size_t MAX_CHANGES = 16;

// A rectangle wholly off the screen becomes all zeros, which Add drops by its zero width. A
// pointer at x = 635 keeps 5 of its 11 columns: 640 - 635.
ScreenRect Clipped(const ScreenRect& r) {
  const int x0 = std::max(r.x, 0), y0 = std::max(r.y, 0);
  const int x1 = std::min(r.x + r.w, pc::SCREEN_WIDTH), y1 = std::min(r.y + r.h, pc::SCREEN_HEIGHT);
  if (x0 >= x1 || y0 >= y1) return {};
  return {x0, y0, x1 - x0, y1 - y0};
}

// Overlapping or side by side.
bool Touch(const ScreenRect& a, const ScreenRect& b) {
  // With <= a shared edge is enough: {0, 0, 10, 1} and {10, 0, 5, 1} touch because 10 <= 0 + 10.
  return a.x <= b.x + b.w && b.x <= a.x + a.w && a.y <= b.y + b.h && b.y <= a.y + a.h;
}

ScreenRect Around(const ScreenRect& a, const ScreenRect& b) {
  const int x0 = std::min(a.x, b.x), y0 = std::min(a.y, b.y);
  const int x1 = std::max(a.x + a.w, b.x + b.w), y1 = std::max(a.y + a.h, b.y + b.h);
  return {x0, y0, x1 - x0, y1 - y0};
}

ScreenRect PointerRect(int x, int y) {
  return {x, y, POINTER_WIDTH, POINTER_HEIGHT};
}

}  // namespace

uint32_t OpaquePixel(uint32_t rgb, PixelLayout layout) {
  if (layout == PixelLayout::Abgr) {
    // Red and blue change places and green stays: 0x112233 becomes 0x332211.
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

ScreenFrame::ScreenFrame(PixelLayout layout)
    : layout_(layout), indices_(SCREEN_PIXELS), next_(SCREEN_PIXELS), pixels_(SCREEN_PIXELS) {}

void ScreenFrame::SetLayout(PixelLayout layout) {
  if (layout == layout_) return;
  layout_ = layout;
  // The kept pixels are in the old channel order, so the next Update must recolour them all.
  whole_ = true;
}

// The returned list is changed_ itself, so it holds only until the next Update clears it.
const std::vector<ScreenRect>& ScreenFrame::Update(bool pointerShown, int pointerX, int pointerY) {
  changed_.clear();
  const uint64_t generation = pc::FrameGeneration();
  // Relies on FrameGeneration moving for palette changes too, since the palette is read only in
  // here.
  if (whole_ || generation != generation_) {
    generation_ = generation;
    const std::array<uint32_t, 16> rgb = pc::PaletteRgb();
    uint32_t colours[16];
    for (int i = 0; i < 16; ++i) colours[i] = OpaquePixel(rgb[i], layout_);
    const bool newColours = std::memcmp(colours, colours_, sizeof colours) != 0;
    std::memcpy(colours_, colours, sizeof colours);
    pc::RenderVisiblePage(next_.data());
    // New colours alter pixels whose indices stayed the same, which a comparison of rows cannot
    // find.
    if (whole_ || newColours) {
      indices_.swap(next_);
      Add({0, 0, pc::SCREEN_WIDTH, pc::SCREEN_HEIGHT});
      whole_ = false;
    } else {
      FindChangedRows();
    }
  }
  const bool moved = pointerX != pointerX_ || pointerY != pointerY_;
  // A pointer that stays put and stays shown adds nothing here, even when the page changes under
  // it.
  if (pointerDrawn_ && (!pointerShown || moved)) Add(PointerRect(pointerX_, pointerY_));
  if (pointerShown && (!pointerDrawn_ || moved)) Add(PointerRect(pointerX, pointerY));
  for (const ScreenRect& r : changed_) Colour(r);
  // Drawn on every call while shown, because Colour may just have put page pixels over a pointer
  // that did not move.
  if (pointerShown) DrawPointer(pixels_.data(), layout_, pointerX, pointerY);
  pointerDrawn_ = pointerShown;
  pointerX_ = pointerX;
  pointerY_ = pointerY;
  return changed_;
}

// The page just rendered (next_) against the one before (indices_): runs of
// changed rows, each as wide as its changes.
void ScreenFrame::FindChangedRows() {
  const int width = pc::SCREEN_WIDTH;
  ScreenRect band;
  bool open = false;
  for (int y = 0; y < pc::SCREEN_HEIGHT; ++y) {
    const uint8_t* now = &next_[static_cast<size_t>(y) * width];
    const uint8_t* before = &indices_[static_cast<size_t>(y) * width];
    if (std::memcmp(now, before, width) == 0) {
      if (open) Add(band);
      open = false;
      continue;
    }
    // The rows are known to differ, so both scans stop inside the row without a bounds check.
    int left = 0, right = width - 1;
    while (now[left] == before[left]) ++left;
    while (now[right] == before[right]) --right;
    if (!open) {
      band = {left, y, right - left + 1, 1};
      open = true;
    } else {
      // Changes in columns 10..12 of row 5 and in column 20 of row 6 give {10, 5, 11, 2}.
      band = Around(band, {left, y, right - left + 1, 1});
    }
  }
  // A run that reaches the last row has no unchanged row after it to close it.
  if (open) Add(band);
  indices_.swap(next_);
}

// Keeps the entries of changed_ from touching one another: the new rectangle absorbs those it
// meets before it is stored.
void ScreenFrame::Add(const ScreenRect& rect) {
  ScreenRect r = Clipped(rect);
  if (r.w == 0) return;
  for (size_t i = 0; i < changed_.size();) {
    if (!Touch(changed_[i], r)) {
      ++i;
      continue;
    }
    r = Around(changed_[i], r);
    changed_.erase(changed_.begin() + static_cast<std::ptrdiff_t>(i));
    // The grown rectangle may now touch entries already passed, so the search starts over; it ends
    // because each merge removes an entry.
    i = 0;
  }
  changed_.push_back(r);
  if (changed_.size() <= MAX_CHANGES) return;
  for (const ScreenRect& c : changed_) r = Around(r, c);
  changed_.assign(1, r);
}

// Needs a clipped rectangle, as Add stores them, because the pixel positions are not checked here.
void ScreenFrame::Colour(const ScreenRect& r) {
  for (int y = r.y; y < r.y + r.h; ++y) {
    const size_t row = static_cast<size_t>(y) * pc::SCREEN_WIDTH;
    for (int x = r.x; x < r.x + r.w; ++x) pixels_[row + x] = colours_[indices_[row + x] & 0x0F];
  }
}

void ComposeFrame(uint32_t* pixels, PixelLayout layout, bool pointerShown, int pointerX,
                  int pointerY) {
  // One buffer serves all calls, so two calls must not run at the same time.
  static std::vector<uint8_t> indices(pc::SCREEN_WIDTH * pc::SCREEN_HEIGHT);
  pc::RenderVisiblePage(indices.data());
  std::array<uint32_t, 16> colours = pc::PaletteRgb();
  for (uint32_t& c : colours) c = OpaquePixel(c, layout);
  for (std::size_t i = 0; i < indices.size(); ++i) pixels[i] = colours[indices[i] & 0x0F];
  if (pointerShown) DrawPointer(pixels, layout, pointerX, pointerY);
}

}  // namespace host
