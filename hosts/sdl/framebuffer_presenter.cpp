// The window's own pixels, scaled into by the CPU where the picture changed.
#include <algorithm>
#include <vector>

#include "hosts/sdl/presenter.h"
#include "hosts/view/frame_scaler.h"

namespace host {

namespace {

inline constexpr uint32_t BLACK = 0xFF000000;

// Draws into the window surface itself when its pixel format fits, otherwise into staging_, from
// which the touched rectangles are converted. Earlier pixels stay in place between calls, so Show
// normally redraws only what changed.
class FramebufferPresenter final : public Presenter {
 public:
  FramebufferPresenter(SDL_Window* window, ScaleMode mode, SDL_Surface* surface)
      : Presenter(mode), window_(window) {
    Take(surface);
  }

  PixelLayout Layout() const override { return layout_; }

  void OutputSize(int& w, int& h) override {
    SDL_GetWindowSizeInPixels(window_, &w, &h);
    if (w <= 0 || h <= 0) SDL_GetWindowSize(window_, &w, &h);
  }

  void Redraw() override { whole_ = true; }
  // The window's pixels are still ours: only handed over again.
  void Exposed() override { exposed_ = true; }

  void Show(const ScreenFrame& frame, const std::vector<ScreenRect>& changed) override {
    // Asked for on each call, since SDL replaces the surface when the window changes size. The
    // size is compared as well as the pointer, because a new surface may get the old address.
    SDL_Surface* surface = SDL_GetWindowSurface(window_);
    if (!surface) return;
    if (surface != surface_ || surface->w != width_ || surface->h != height_) Take(surface);
    if (!whole_ && !exposed_ && changed.empty()) return;
    if (SDL_MUSTLOCK(surface) && SDL_LockSurface(surface) != 0) return;
    uint32_t* pixels = direct_ ? static_cast<uint32_t*>(surface->pixels) : staging_.data();
    // Counted in pixels, not bytes: a surface pitch of 2560 bytes is 640. staging_ has no padding,
    // so its pitch is the width.
    const int pitch = direct_ ? surface->pitch / 4 : width_;
    rects_.clear();
    if (whole_) {
      // The scaler draws only its view, so the borders around it must be blackened first.
      for (int y = 0; y < height_; ++y)
        std::fill_n(pixels + static_cast<size_t>(y) * pitch, width_, BLACK);
      scaler_.Draw(frame.pixels(), scaler_.view(), pixels, pitch);
      rects_.push_back({0, 0, width_, height_});
    } else {
      for (const ScreenRect& r : changed) {
        const ViewRect out = scaler_.OutputFor(r);
        if (out.w <= 0 || out.h <= 0) continue;
        scaler_.Draw(frame.pixels(), out, pixels, pitch);
        rects_.push_back({out.x, out.y, out.w, out.h});
      }
    }
    if (!direct_) {
      for (const SDL_Rect& r : rects_) {
        // Source offsets count pixels, target offsets bytes. With a width of 640, a rectangle at x
        // 10, y 2 starts at staging pixel 1290.
        SDL_ConvertPixels(r.w, r.h, SDL_PIXELFORMAT_ARGB8888,
                          staging_.data() + static_cast<size_t>(r.y) * width_ + r.x, width_ * 4,
                          surface->format->format,
                          static_cast<uint8_t*>(surface->pixels) + r.y * surface->pitch +
                              r.x * surface->format->BytesPerPixel,
                          surface->pitch);
      }
    }
    if (SDL_MUSTLOCK(surface)) SDL_UnlockSurface(surface);
    // After an exposure the whole window is handed over, which takes in any rectangles just drawn.
    if (whole_ || exposed_) {
      SDL_UpdateWindowSurface(window_);
    } else if (!rects_.empty()) {
      SDL_UpdateWindowSurfaceRects(window_, rects_.data(), static_cast<int>(rects_.size()));
    }
    whole_ = exposed_ = false;
  }

 private:
  // A new surface (the window was made or changed size): its layout, the
  // scaler for its size, everything to draw.
  void Take(SDL_Surface* surface) {
    surface_ = surface;
    width_ = surface->w;
    height_ = surface->h;
    const uint32_t format = surface->format->format;
    direct_ = true;
    // The two formats differ only in whether the top byte is alpha or unused, so one layout serves
    // both; BLACK sets that byte to FF.
    if (format == SDL_PIXELFORMAT_RGB888 || format == SDL_PIXELFORMAT_ARGB8888) {
      layout_ = PixelLayout::Argb;
    } else if (format == SDL_PIXELFORMAT_BGR888 || format == SDL_PIXELFORMAT_ABGR8888) {
      layout_ = PixelLayout::Abgr;
    } else {
      layout_ = PixelLayout::Argb;
      direct_ = false;
    }
    staging_.assign(direct_ ? 0 : static_cast<size_t>(width_) * height_, BLACK);
    scaler_.SetOutput(mode_, width_, height_);
    // The new surface holds nothing drawn here yet, so the next drawing must cover it all,
    // whatever the caller lists as changed.
    whole_ = true;
  }

  SDL_Window* window_;
  SDL_Surface* surface_ = nullptr;
  int width_ = 0, height_ = 0;
  PixelLayout layout_ = PixelLayout::Argb;
  bool direct_ = true;  // the surface holds 32-bit pixels in a layout of ours
  std::vector<uint32_t> staging_;
  FrameScaler scaler_;
  bool whole_ = true;
  bool exposed_ = false;
  std::vector<SDL_Rect> rects_;
};

}  // namespace

std::unique_ptr<Presenter> MakeFramebufferPresenter(SDL_Window* window, ScaleMode mode) {
  // SDL would otherwise stand a GL renderer behind the surface, and scale
  // nothing with it.
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  // The hint has to be set before this call, which creates the surface. SDL owns the surface, so
  // it is not freed here.
  SDL_Surface* surface = SDL_GetWindowSurface(window);
  if (!surface) return nullptr;
  return std::make_unique<FramebufferPresenter>(window, mode, surface);
}

}  // namespace host
