// How the picture reaches the window. Two ways, chosen by what the machine
// has (sdl_host.cpp):
//   framebuffer  the window's own pixels, scaled into by the CPU
//                (FrameScaler), only where the picture changed, and handed
//                to the display as those rectangles (SDL's window surface,
//                MIT-SHM on X11): no GPU, no GL library, one thread;
//   renderer     SDL's accelerated renderer (GL): the changed rows uploaded
//                to a texture, scaled by the GPU.
#pragma once

#include <SDL.h>

#include <memory>
#include <vector>

#include "hosts/view/screen_frame.h"
#include "hosts/view/view_rect.h"

namespace host {

enum class PresenterKind : uint8_t { Framebuffer, Renderer };

class Presenter {
 public:
  virtual ~Presenter() = default;

  // The channel order the picture must come in.
  virtual PixelLayout Layout() const = 0;
  // The window's size in output pixels, and where the picture goes in it.
  virtual void OutputSize(int& w, int& h) = 0;
  ViewRect View();
  // The window changed size: the next Show draws it all.
  virtual void Redraw() = 0;
  // The window showed again: the next Show puts all of it on the screen.
  virtual void Exposed() { Redraw(); }
  // The GPU lost what it held (SDL_RENDER_TARGETS_RESET,
  // SDL_RENDER_DEVICE_RESET): made again, then all drawn at the next Show.
  virtual void Lost(bool device) { (void)device; }
  // Shows the parts `changed` of `frame`, or all of it when a Redraw is due.
  virtual void Show(const ScreenFrame& frame, const std::vector<ScreenRect>& changed) = 0;

 protected:
  explicit Presenter(ScaleMode mode) : mode_(mode) {}
  ScaleMode mode_;
};

// nullptr when the window has no such way (no framebuffer of its own, no
// renderer); SDL_GetError says why.
std::unique_ptr<Presenter> MakeFramebufferPresenter(SDL_Window* window, ScaleMode mode);
std::unique_ptr<Presenter> MakeRendererPresenter(SDL_Window* window, ScaleMode mode);

}  // namespace host
