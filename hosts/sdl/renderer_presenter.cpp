// SDL's accelerated renderer: the changed rows uploaded, the GPU scaling.
#include <algorithm>
#include <vector>

#include "hosts/sdl/presenter.h"
#include "platform/host_api.h"

namespace host {
namespace {

inline constexpr int FALLBACK_MAX_TEXTURE = 4096;

SDL_Rect Sdl(const ScreenRect& r) {
  return {r.x, r.y, r.w, r.h};
}

// Keeps the picture in frame_, a texture at the program's own resolution, and draws it either
// directly or by way of scaled_, an enlargement by whole factors. Show uploads first, then lets
// Source choose the texture, then presents. whole_ makes both the upload and the enlargement take
// the full picture. The object owns the renderer and both textures.
class RendererPresenter final : public Presenter {
 public:
  RendererPresenter(ScaleMode mode, SDL_Renderer* renderer) : Presenter(mode), renderer_(renderer) {
    SDL_RendererInfo info;
    // A renderer that reports no limit leaves the fallback in place. The smaller side is kept so
    // that one number holds for both width and height.
    if (SDL_GetRendererInfo(renderer_, &info) == 0 && info.max_texture_width > 0) {
      maxTexture_ = std::min(info.max_texture_width, info.max_texture_height);
    }
    MakeFrame();
  }

  ~RendererPresenter() override {
    // Textures go before the renderer, because SDL_DestroyRenderer frees those still attached and
    // their pointers would then dangle.
    if (scaled_) SDL_DestroyTexture(scaled_);
    if (frame_) SDL_DestroyTexture(frame_);
    SDL_DestroyRenderer(renderer_);
  }

  bool ok() const { return frame_ != nullptr; }

  PixelLayout Layout() const override { return PixelLayout::Argb; }

  void OutputSize(int& w, int& h) override { SDL_GetRendererOutputSize(renderer_, &w, &h); }

  void Redraw() override { whole_ = true; }

  void Lost(bool device) override {
    if (device) {
      // The textures went with the device: make them again.
      if (scaled_) SDL_DestroyTexture(scaled_);
      if (frame_) SDL_DestroyTexture(frame_);
      // Null makes Source build the enlargement again at the next Show; frame_ is replaced at once
      // by MakeFrame.
      scaled_ = nullptr;
      MakeFrame();
    }
    whole_ = true;
  }

  void Show(const ScreenFrame& frame, const std::vector<ScreenRect>& changed) override {
    if (!frame_ || (!whole_ && changed.empty())) return;
    const uint32_t* pixels = frame.pixels();
    // The pitch is a full screen row even for a small rectangle, since its rows lie that far apart
    // in the frame.
    const int pitch = pc::SCREEN_WIDTH * static_cast<int>(sizeof *pixels);
    if (whole_) {
      SDL_UpdateTexture(frame_, nullptr, pixels, pitch);
    } else {
      for (const ScreenRect& r : changed) {
        const SDL_Rect area = Sdl(r);
        SDL_UpdateTexture(frame_, &area, pixels + r.y * pc::SCREEN_WIDTH + r.x, pitch);
      }
    }
    const ViewRect view = View();
    const SDL_Rect dst{view.x, view.y, view.w, view.h};
    SDL_Texture* source = Source(view, changed);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    // The whole output is redrawn even for a small change, as the back buffer's contents are not
    // kept after a present. The black clear also fills the bars around the picture.
    SDL_RenderClear(renderer_);
    SDL_RenderCopy(renderer_, source, nullptr, &dst);
    SDL_RenderPresent(renderer_);
    whole_ = false;
  }

 private:
  void MakeFrame() {
    frame_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING,
                               pc::SCREEN_WIDTH, pc::SCREEN_HEIGHT);
    whole_ = true;
  }

  // What goes to the view: the frame itself where whole factors reach it
  // (integer scaling) or where the renderer has no render targets;
  // otherwise the frame scaled up by whole factors (nearest, only the
  // changed parts again), to be shrunk linearly to the view.
  SDL_Texture* Source(const ViewRect& view, const std::vector<ScreenRect>& changed) {
    const bool exact = view.w % pc::SCREEN_WIDTH == 0 && view.h % pc::SCREEN_HEIGHT == 0 &&
                       mode_ == ScaleMode::Integer;
    if (exact || !SDL_RenderTargetSupported(renderer_)) {
      SDL_SetTextureScaleMode(frame_, exact ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
      return frame_;
    }
    SDL_SetTextureScaleMode(frame_, SDL_ScaleModeNearest);
    const IntegerScale scale = UpscaleFor(view, maxTexture_);
    // Starts from whole_, and a newly made texture forces it too, because its contents are
    // undefined until filled.
    bool all = whole_;
    if (!scaled_ || scale != scale_) {
      if (scaled_) SDL_DestroyTexture(scaled_);
      scaled_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
                                  pc::SCREEN_WIDTH * scale.x, pc::SCREEN_HEIGHT * scale.y);
      scale_ = scale;
      // The frame is then stretched straight to the view; scaled_ stays null, so the next Show
      // tries again.
      if (!scaled_) return frame_;
      SDL_SetTextureScaleMode(scaled_, SDL_ScaleModeLinear);
      all = true;
    }
    SDL_SetRenderTarget(renderer_, scaled_);
    if (all) {
      SDL_RenderCopy(renderer_, frame_, nullptr, nullptr);
    } else {
      for (const ScreenRect& r : changed) {
        const SDL_Rect from = Sdl(r);
        // With factors 2 x 3, a change at (10, 20) sized 30 x 5 lands at (20, 60) sized 60 x 15.
        const SDL_Rect to{r.x * scale.x, r.y * scale.y, r.w * scale.x, r.h * scale.y};
        SDL_RenderCopy(renderer_, frame_, &from, &to);
      }
    }
    // Back to the window, or Show's clear and copy would go into scaled_.
    SDL_SetRenderTarget(renderer_, nullptr);
    return scaled_;
  }

  SDL_Renderer* renderer_;
  SDL_Texture* frame_ = nullptr;
  SDL_Texture* scaled_ = nullptr;
  IntegerScale scale_;
  int maxTexture_ = FALLBACK_MAX_TEXTURE;
  bool whole_ = true;
};

}  // namespace

std::unique_ptr<Presenter> MakeRendererPresenter(SDL_Window* window, ScaleMode mode) {
  SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, 0);
  if (!renderer) return nullptr;
  auto presenter = std::make_unique<RendererPresenter>(mode, renderer);
  // The presenter already owns the renderer, so this return destroys it as well.
  if (!presenter->ok()) return nullptr;
  return presenter;
}

}  // namespace host
