// Where the 640x350 picture goes in a window or on a canvas: a 4:3 area (an
// EGA pixel is 1.3714 times as tall as wide), centred, with black bars
// around it; the integer upscale that feeds the final linear step; and the
// strictly integer alternative.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace host {

struct ViewRect {
  int x = 0, y = 0, w = 0, h = 0;
  friend bool operator==(const ViewRect&, const ViewRect&) = default;
};

// How the picture is scaled to the window.
enum class ScaleMode : uint8_t {
  // 4:3, as large as the window allows: whole factors up, then one linear
  // step down to the size (even rows, crisp glyphs, slightly soft edges).
  Sharp,
  // Every pixel the same whole number of window pixels, nothing blended: the
  // largest such picture that keeps 4:3 within an eighth (2x3, 3x4, 5x7
  // window pixels a pixel); where none fits, n x n (a little wider than
  // 4:3); in a window smaller than 640x350, as Sharp.
  Integer,
};

// "sharp" or "integer", as options and settings name them.
std::optional<ScaleMode> ScaleModeNamed(std::string_view name);
const char* ScaleModeName(ScaleMode mode);

// A window's size, as options and settings give it: "WxH", each side
// 1..MAX_WINDOW_SIDE.
struct WindowSize {
  int w = 0, h = 0;
  friend bool operator==(const WindowSize&, const WindowSize&) = default;
};
inline constexpr int MAX_WINDOW_SIDE = 16384;
std::optional<WindowSize> WindowSizeNamed(std::string_view text);

// The largest 4:3 area that fits an output of `width` x `height` pixels.
ViewRect LetterboxRect(int width, int height);

struct IntegerScale {
  int x = 1, y = 1;
  friend bool operator==(const IntegerScale&, const IntegerScale&) = default;
};

// The whole factors of ScaleMode::Integer for an output of `width` x
// `height`; {0, 0} when the output is smaller than the screen.
IntegerScale IntegerFactors(int width, int height);

// Where the picture goes in an output of `width` x `height` pixels.
ViewRect PictureRect(ScaleMode mode, int width, int height);

// The smallest whole factors that scale the screen to at least the view in
// each direction, so the linear step only ever shrinks (crisp, even rows);
// kept within `maxTexture` pixels a side.
IntegerScale UpscaleFor(const ViewRect& view, int maxTexture);

// A window position (in output pixels) -> the screen pixel under it,
// clamped to the screen.
void WindowToScreen(const ViewRect& view, int wx, int wy, int& x, int& y);

}  // namespace host
