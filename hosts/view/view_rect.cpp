/*
 * Works out where the picture sits in an output, how far to scale it up first, and which screen
 * pixel lies under a window position. PictureRect uses the whole factors from IntegerFactors in
 * Integer mode and falls back to LetterboxRect when they are zero. WindowToScreen reverses the
 * mapping and needs the same rectangle the picture was shown in. Nothing is kept between calls.
 */
#include "hosts/view/view_rect.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "platform/host_api.h"

namespace host {

std::optional<ScaleMode> ScaleModeNamed(std::string_view name) {
  if (name == "sharp") return ScaleMode::Sharp;
  if (name == "integer") return ScaleMode::Integer;
  return std::nullopt;
}

const char* ScaleModeName(ScaleMode mode) {
  return mode == ScaleMode::Integer ? "integer" : "sharp";
}

std::optional<WindowSize> WindowSizeNamed(std::string_view text) {
  WindowSize size;
  const char* end = text.data() + text.size();
  const auto w = std::from_chars(text.data(), end, size.w);
  // The end test comes before the read of *w.ptr, since a string_view need not have a terminator.
  if (w.ec != std::errc() || w.ptr == end || *w.ptr != 'x') return std::nullopt;
  const auto h = std::from_chars(w.ptr + 1, end, size.h);
  if (h.ec != std::errc() || h.ptr != end) return std::nullopt;
  // from_chars accepts a minus sign, so the lower bound matters as well.
  if (size.w < 1 || size.h < 1 || size.w > MAX_WINDOW_SIDE || size.h > MAX_WINDOW_SIDE) {
    return std::nullopt;
  }
  return size;
}

ViewRect LetterboxRect(int width, int height) {
  ViewRect v;
  if (width <= 0 || height <= 0) return v;
  // A wide output is limited by its height: 1920x1080 gives 1440x1080 at x = 240. Otherwise the
  // width decides: 1000x800 gives 1000x750 at y = 25.
  if (width * 3 >= height * 4) {
    v.h = height;
    v.w = (height * 4 + 1) / 3;
  } else {
    v.w = width;
    v.h = (width * 3 + 2) / 4;
  }
  v.w = std::min(v.w, width);
  v.h = std::min(v.h, height);
  v.x = (width - v.w) / 2;
  v.y = (height - v.h) / 2;
  return v;
}

namespace {

// An EGA pixel's height over its width on a 4:3 screen, as a fraction, and
// how far a whole-factor pixel may stray from it.
inline constexpr int PIXEL_ASPECT_NUM = 3 * pc::SCREEN_WIDTH,
                     PIXEL_ASPECT_DEN = 4 * pc::SCREEN_HEIGHT;
inline constexpr double ASPECT_TOLERANCE = 0.125;

}  // namespace

IntegerScale IntegerFactors(int width, int height) {
  const int maxX = width / pc::SCREEN_WIDTH, maxY = height / pc::SCREEN_HEIGHT;
  IntegerScale best{0, 0};
  double bestError = 0;
  for (int fx = 1; fx <= maxX; ++fx) {
    for (int fy = 1; fy <= maxY; ++fy) {
      const double error = std::abs(static_cast<double>(fy) * PIXEL_ASPECT_DEN /
                                        (static_cast<double>(fx) * PIXEL_ASPECT_NUM) -
                                    1);
      // 2x3 passes with 4200 / 3840, about 0.094 off; 1x1 is about 0.27 off and fails. So
      // 1920x1080, with at most 3 each way, gets {2, 3}.
      if (error > ASPECT_TOLERANCE) continue;
      const long area = long{fx} * fy, bestArea = long{best.x} * best.y;
      if (area > bestArea || (area == bestArea && error < bestError)) {
        best = {fx, fy};
        bestError = error;
      }
    }
  }
  // No pair was close enough: 1280x700 gets {2, 2}. If either side is smaller than the screen, {0,
  // 0} remains.
  if (best.x == 0) {
    const int f = std::min(maxX, maxY);
    if (f > 0) best = {f, f};
  }
  return best;
}

ViewRect PictureRect(ScaleMode mode, int width, int height) {
  const IntegerScale f =
      mode == ScaleMode::Integer ? IntegerFactors(width, height) : IntegerScale{0, 0};
  if (f.x == 0) return LetterboxRect(width, height);
  ViewRect v;
  v.w = pc::SCREEN_WIDTH * f.x;
  v.h = pc::SCREEN_HEIGHT * f.y;
  v.x = (width - v.w) / 2;
  v.y = (height - v.h) / 2;
  return v;
}

IntegerScale UpscaleFor(const ViewRect& view, int maxTexture) {
  auto factor = [&](int size, int screen) {
    // Rounds up: a 1440x1080 view needs 3 and 4. The texture limit may lower a factor, though not
    // below 1.
    int f = std::max(1, (size + screen - 1) / screen);
    return std::max(1, std::min(f, maxTexture / screen));
  };
  return {factor(view.w, pc::SCREEN_WIDTH), factor(view.h, pc::SCREEN_HEIGHT)};
}

void WindowToScreen(const ViewRect& view, int wx, int wy, int& x, int& y) {
  if (view.w <= 0 || view.h <= 0) {
    x = y = 0;
    return;
  }
  // Floor division, so positions left of or above the picture clamp to 0.
  auto map = [](int offset, int size, int screen) {
    // Widened before multiplying so that a large offset cannot overflow int. With a view 1440
    // wide, offset 720 gives 320, and offset 1440, just past the edge, gives 640 and is clamped to
    // 639.
    long long scaled = static_cast<long long>(offset) * screen;
    long long p = scaled >= 0 ? scaled / size : -((-scaled + size - 1) / size);
    return static_cast<int>(std::clamp<long long>(p, 0, screen - 1));
  };
  x = map(wx - view.x, view.w, pc::SCREEN_WIDTH);
  y = map(wy - view.y, view.h, pc::SCREEN_HEIGHT);
}

}  // namespace host
