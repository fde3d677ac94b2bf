#include "hosts/view/view_rect.h"

#include <algorithm>

#include "platform/host_api.h"

namespace host {

ViewRect LetterboxRect(int width, int height) {
  ViewRect v;
  if (width <= 0 || height <= 0) return v;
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

IntegerScale UpscaleFor(const ViewRect& view, int maxTexture) {
  auto factor = [&](int size, int screen) {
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
    long long scaled = static_cast<long long>(offset) * screen;
    long long p = scaled >= 0 ? scaled / size : -((-scaled + size - 1) / size);
    return static_cast<int>(std::clamp<long long>(p, 0, screen - 1));
  };
  x = map(wx - view.x, view.w, pc::SCREEN_WIDTH);
  y = map(wy - view.y, view.h, pc::SCREEN_HEIGHT);
}

}  // namespace host
