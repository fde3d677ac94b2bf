#include "hosts/view/frame_scaler.h"

#include <algorithm>
#include <cstring>

#include "platform/host_api.h"

namespace host {
namespace {

// Two pixels mixed, `weight` 0..255 of 256 of the second; the channels two
// at a time, whatever their order, opaque.
uint32_t Mix(uint32_t p, uint32_t q, uint32_t weight) {
  const uint32_t keep = 256 - weight;
  const uint32_t rb = ((p & 0xFF00FF) * keep + (q & 0xFF00FF) * weight + 0x800080) >> 8 & 0xFF00FF;
  const uint32_t g = ((p & 0x00FF00) * keep + (q & 0x00FF00) * weight + 0x008000) >> 8 & 0x00FF00;
  return 0xFF000000 | rb | g;
}

}  // namespace

// Output pixel i of `size` samples the picture scaled up `factor` times at
// its centre, (i + 0.5) * upscaled / size - 0.5 in upscaled pixels, linearly
// between the two nearest, clamped at the edges: what a GPU's linear filter
// does with the upscaled texture. Integer scaling takes the one pixel under
// the centre.
std::vector<FrameScaler::Tap> FrameScaler::Taps(int size, int screen, int factor, bool blend) {
  std::vector<Tap> taps(static_cast<size_t>(std::max(size, 0)));
  const int64_t upscaled = int64_t{screen} * factor;
  for (int i = 0; i < size; ++i) {
    Tap& t = taps[i];
    if (!blend) {
      t.a = t.b = static_cast<uint16_t>(std::min<int64_t>(int64_t{i} * screen / size, screen - 1));
      continue;
    }
    const int64_t num = (2 * int64_t{i} + 1) * upscaled - size, den = 2 * int64_t{size};
    int64_t first = 0, rest = 0;
    if (num > 0) {
      first = num / den;
      rest = num % den;
    }
    if (first >= upscaled - 1) {
      first = upscaled - 1;
      rest = 0;
    }
    t.a = static_cast<uint16_t>(first / factor);
    t.b = static_cast<uint16_t>((first + (rest ? 1 : 0)) / factor);
    t.weight = t.a == t.b ? 0 : static_cast<uint16_t>(rest * 256 / den);
    if (t.weight == 0) t.b = t.a;
  }
  return taps;
}

FrameScaler::Reach FrameScaler::ReachOf(const std::vector<Tap>& taps, int screen) {
  Reach r;
  r.first.assign(screen, INT32_MAX);
  r.last.assign(screen, -1);
  for (int i = 0; i < static_cast<int>(taps.size()); ++i) {
    for (int s : {int{taps[i].a}, int{taps[i].b}}) {
      r.first[s] = std::min(r.first[s], i);
      r.last[s] = std::max(r.last[s], i);
    }
  }
  // A picture pixel no output pixel samples (a picture shrunk) reaches
  // nothing: it borrows its neighbours' bounds so that a range of them
  // comes out empty or right.
  for (int s = screen - 2; s >= 0; --s) {
    if (r.last[s] < 0) r.first[s] = r.first[s + 1];
  }
  for (int s = 1; s < screen; ++s) {
    if (r.last[s] < 0) r.last[s] = r.last[s - 1];
  }
  return r;
}

void FrameScaler::SetOutput(ScaleMode mode, int width, int height, int maxTexture) {
  view_ = PictureRect(mode, width, height);
  const bool exact = view_.w % pc::SCREEN_WIDTH == 0 && view_.h % pc::SCREEN_HEIGHT == 0 &&
                     mode == ScaleMode::Integer;
  const IntegerScale up = UpscaleFor(view_, maxTexture);
  xTaps_ = Taps(view_.w, pc::SCREEN_WIDTH, up.x, !exact);
  yTaps_ = Taps(view_.h, pc::SCREEN_HEIGHT, up.y, !exact);
  xReach_ = ReachOf(xTaps_, pc::SCREEN_WIDTH);
  yReach_ = ReachOf(yTaps_, pc::SCREEN_HEIGHT);
}

ViewRect FrameScaler::OutputFor(const ScreenRect& r) const {
  const int x0 = std::max(r.x, 0), x1 = std::min(r.x + r.w, pc::SCREEN_WIDTH) - 1;
  const int y0 = std::max(r.y, 0), y1 = std::min(r.y + r.h, pc::SCREEN_HEIGHT) - 1;
  if (x0 > x1 || y0 > y1 || view_.w <= 0 || view_.h <= 0) return {};
  const int left = xReach_.first[x0], right = xReach_.last[x1];
  const int top = yReach_.first[y0], bottom = yReach_.last[y1];
  if (left > right || top > bottom) return {};
  return {view_.x + left, view_.y + top, right - left + 1, bottom - top + 1};
}

// Picture row `row` resampled across output columns x0..x1 - 1 of the view;
// the last two rows are kept, since neighbouring output rows share them.
const uint32_t* FrameScaler::Row(const uint32_t* picture, int row, int x0, int x1) {
  for (int k = 0; k < 2; ++k) {
    if (rowOf_[k] != row) continue;
    older_ = 1 - k;
    return rows_[k].data();
  }
  const int k = older_;
  older_ = 1 - older_;
  rowOf_[k] = row;
  rows_[k].resize(static_cast<size_t>(x1 - x0));
  const uint32_t* src = picture + static_cast<size_t>(row) * pc::SCREEN_WIDTH;
  uint32_t* out = rows_[k].data();
  for (int i = x0; i < x1; ++i) {
    const Tap& t = xTaps_[i];
    *out++ = t.weight ? Mix(src[t.a], src[t.b], t.weight) : src[t.a];
  }
  return rows_[k].data();
}

void FrameScaler::Draw(const uint32_t* picture, const ViewRect& out, uint32_t* dst, int pitch) {
  const int x0 = std::max(out.x, view_.x) - view_.x;
  const int x1 = std::min(out.x + out.w, view_.x + view_.w) - view_.x;
  const int y0 = std::max(out.y, view_.y) - view_.y;
  const int y1 = std::min(out.y + out.h, view_.y + view_.h) - view_.y;
  if (x0 >= x1 || y0 >= y1) return;
  rowOf_[0] = rowOf_[1] = -1;
  const size_t width = static_cast<size_t>(x1 - x0);
  for (int j = y0; j < y1; ++j) {
    uint32_t* line = dst + static_cast<size_t>(view_.y + j) * pitch + view_.x + x0;
    const Tap& t = yTaps_[j];
    const uint32_t* a = Row(picture, t.a, x0, x1);
    if (!t.weight) {
      std::memcpy(line, a, width * sizeof *line);
      continue;
    }
    const uint32_t* b = Row(picture, t.b, x0, x1);
    for (size_t i = 0; i < width; ++i) line[i] = Mix(a[i], b[i], t.weight);
  }
}

}  // namespace host
