// Reading the game's picture out of a grab of its window: where a screen
// pixel lands in the letterboxed 4:3 picture, and the board's landmarks.
#pragma once

#include "tests/e2e/x_session.h"

namespace e2e {

// A screen pixel's centre, mapped into the 4:3 picture letterboxed in the window.
struct Letterbox {
  double ox, oy, scaleX, scaleY;
  explicit Letterbox(const WindowImage& image);
  int X(double x) const { return static_cast<int>(ox + (x + 0.5) * scaleX); }
  int Y(double y) const { return static_cast<int>(oy + (y + 0.5) * scaleY); }
};

bool Near(const Rgb& a, const Rgb& b);

inline constexpr Rgb WHITE = {255, 255, 255};      // colour 0 under the game palette
inline constexpr Rgb BLACK = {0, 0, 0};            // colour 15
inline constexpr Rgb LIGHT_CYAN = {85, 255, 255};  // colour 5, the calendar bars

// The share of a screen rectangle's area whose window pixels are near `colour`.
double Share(const WindowImage& image, int x1, int y1, int x2, int y2, const Rgb& colour);

// The exchange board with its two permanent windows and the month bar.
bool ShowsBoard(const WindowImage& image);

}  // namespace e2e
