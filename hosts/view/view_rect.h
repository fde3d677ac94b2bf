// Where the 640x350 picture goes in a window or on a canvas: a 4:3 area (an EGA pixel is
// 1.3714 times as tall as wide), centred, with black bars around it, and the
// integer upscale that feeds the final linear step.
#pragma once

namespace host {

struct ViewRect {
  int x = 0, y = 0, w = 0, h = 0;
  friend bool operator==(const ViewRect&, const ViewRect&) = default;
};

// The largest 4:3 area that fits an output of `width` x `height` pixels.
ViewRect LetterboxRect(int width, int height);

struct IntegerScale {
  int x = 1, y = 1;
  friend bool operator==(const IntegerScale&, const IntegerScale&) = default;
};

// The smallest whole factors that scale the screen to at least the view in
// each direction, so the linear step only ever shrinks (crisp, even rows);
// kept within `maxTexture` pixels a side.
IntegerScale UpscaleFor(const ViewRect& view, int maxTexture);

// A window position (in output pixels) -> the screen pixel under it,
// clamped to the screen.
void WindowToScreen(const ViewRect& view, int wx, int wy, int& x, int& y);

}  // namespace host
