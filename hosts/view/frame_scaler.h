// The picture scaled by the CPU into a window's own pixels, the way a GPU
// scales it for ScaleMode (whole factors up, then one linear step; or whole
// factors only), redrawing only the window pixels a changed part of the
// picture reaches.
#pragma once

#include <cstdint>
#include <vector>

#include "hosts/view/screen_frame.h"
#include "hosts/view/view_rect.h"

namespace host {

class FrameScaler {
 public:
  // An output of `width` x `height` pixels; the picture goes to its
  // PictureRect. `maxTexture` is the GPU's limit that UpscaleFor keeps to,
  // so that the two scale alike.
  void SetOutput(ScaleMode mode, int width, int height, int maxTexture = DEFAULT_MAX_TEXTURE);
  const ViewRect& view() const { return view_; }

  // The output pixels (window coordinates) whose colour depends on screen
  // rectangle `r`; empty (w or h 0) when none does.
  ViewRect OutputFor(const ScreenRect& r) const;

  // Draws the output pixels `out` (window coordinates, within the view)
  // from `picture` (SCREEN_WIDTH x SCREEN_HEIGHT pixels, any channel order)
  // into `dst`, the window's pixels, `pitch` pixels a row.
  void Draw(const uint32_t* picture, const ViewRect& out, uint32_t* dst, int pitch);

  static constexpr int DEFAULT_MAX_TEXTURE = 16384;

 private:
  // An output column or row: the two picture columns or rows it blends and
  // the second one's weight, 0..255 of 256.
  struct Tap {
    uint16_t a = 0, b = 0;
    uint16_t weight = 0;
  };
  // Each picture column or row: the first and last output ones it reaches
  // (relative to the view).
  struct Reach {
    std::vector<int> first, last;
  };
  static std::vector<Tap> Taps(int size, int screen, int factor, bool blend);
  static Reach ReachOf(const std::vector<Tap>& taps, int screen);
  const uint32_t* Row(const uint32_t* picture, int row, int x0, int x1);

  ViewRect view_;
  std::vector<Tap> xTaps_, yTaps_;
  Reach xReach_, yReach_;
  // The last two picture rows resampled across the columns being drawn.
  std::vector<uint32_t> rows_[2];
  int rowOf_[2] = {-1, -1};
  int older_ = 0;
};

}  // namespace host
