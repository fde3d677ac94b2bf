/*
 * Composes the text screen once into a texture and keeps a window showing it until the player
 * answers or a stop is requested. ShowTextScreenUntilRead builds a TextScreenWindow only if there
 * is text to show and a driver that shows it, then loops: drain SDL's events through Answers,
 * check for a stop, sleep in Wait. Repaints only copy the finished texture, so later changes to
 * the text screen do not appear.
 */
#include "hosts/sdl/text_screen_window.h"

#include <SDL.h>
#include <poll.h>

#include <vector>

#include "hosts/sdl/display_connection.h"
#include "hosts/sdl/video_start.h"
#include "hosts/view/screen_frame.h"
#include "hosts/view/view_rect.h"
#include "platform/host_api.h"

namespace host {
namespace {

// Where the display gives no connection to sleep on, a stop signal is
// still seen this often.
constexpr int FALLBACK_WAKE_MS = 1000;
// A null driver name means SDL's video is not running, which counts as unseen too.
bool NoOneSees() {
  const char* driver = SDL_GetCurrentVideoDriver();
  return !driver || WindowlessVideoDriver(driver);
}

class TextScreenWindow {
 public:
  // Each step needs the one before it, so a failure anywhere leaves frame_ null and ok() false;
  // the destructor then frees whatever was made.
  TextScreenWindow(const std::string& title, WindowSize size) {
    window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                               size.w, size.h, SDL_WINDOW_RESIZABLE);
    if (window_) renderer_ = SDL_CreateRenderer(window_, -1, 0);
    if (renderer_) {
      frame_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC,
                                 pc::SCREEN_WIDTH, pc::SCREEN_HEIGHT);
    }
    if (!frame_) return;
    SDL_SetTextureScaleMode(frame_, SDL_ScaleModeLinear);
    std::vector<uint32_t> pixels(pc::SCREEN_WIDTH * pc::SCREEN_HEIGHT);
    ComposeFrame(pixels.data(), PixelLayout::Argb, false, 0, 0);
    SDL_UpdateTexture(frame_, nullptr, pixels.data(), pc::SCREEN_WIDTH * sizeof(uint32_t));
    displayFd_ = DisplayConnectionFd(window_);
  }
  // Goes from texture to renderer to window, since destroying a renderer also frees its textures
  // and would leave frame_ dangling.
  ~TextScreenWindow() {
    if (frame_) SDL_DestroyTexture(frame_);
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
  }
  TextScreenWindow(const TextScreenWindow&) = delete;
  TextScreenWindow& operator=(const TextScreenWindow&) = delete;

  bool ok() const { return frame_ != nullptr; }

  // Asks for the output size on every call, so a resized window gets a new letterbox; the clear
  // paints the bars around it black.
  void Present() {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    const ViewRect view = LetterboxRect(w, h);
    const SDL_Rect to{view.x, view.y, view.w, view.h};
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    SDL_RenderCopy(renderer_, frame_, nullptr, &to);
    SDL_RenderPresent(renderer_);
  }

  // Until the display has something or a signal comes.
  void Wait() {
    if (displayFd_ >= 0) {
      pollfd display{displayFd_, POLLIN, 0};
      // Sleeps without a timeout. A signal handled meanwhile interrupts poll, and its result can
      // be ignored because the caller looks at both the events and the stop request afterwards.
      poll(&display, 1, -1);
    } else {
      // With a null event SDL leaves what arrived in its queue, for the caller's SDL_PollEvent to
      // fetch.
      SDL_WaitEventTimeout(nullptr, FALLBACK_WAKE_MS);
    }
  }

  // Whether `e` is the player's answer: a key, a click begun in this
  // window, its close button.
  bool Answers(const SDL_Event& e) {
    switch (e.type) {
      case SDL_QUIT:
        return true;
      case SDL_WINDOWEVENT:
        if (e.window.event == SDL_WINDOWEVENT_CLOSE) return true;
        Present();
        return false;
      case SDL_KEYDOWN:
        // Auto-repeat from a key already held when the window opened is no answer.
        return !e.key.repeat;
      case SDL_MOUSEBUTTONDOWN:
        pressed_ = true;
        return false;
      case SDL_MOUSEBUTTONUP:
        // A release counts only after a press seen here, so letting go of a button held since
        // before does not close the window.
        return pressed_;
      case SDL_RENDER_TARGETS_RESET:
      case SDL_RENDER_DEVICE_RESET:
        Present();
        return false;
      default:
        return false;
    }
  }

 private:
  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  SDL_Texture* frame_ = nullptr;
  int displayFd_ = -1;
  bool pressed_ = false;
};

}  // namespace

void ShowTextScreenUntilRead(const std::string& title, WindowSize size) {
  if (!pc::TextOnScreen() || pc::StopRequested() || NoOneSees()) return;
  TextScreenWindow window(title, size);
  if (!window.ok()) return;
  window.Present();
  for (;;) {
    // Taking the events also sends what the window drew to the display.
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
      if (window.Answers(e)) return;
    }
    if (pc::StopRequested()) return;
    // Sleep only with SDL's queue drained: events SDL has already read no longer make the
    // connection readable, so poll would not wake for them.
    window.Wait();
  }
}

}  // namespace host
