#include "hosts/sdl/sdl_host.h"

#include <SDL.h>
#include <poll.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "hosts/sdl/display_connection.h"
#include "hosts/sdl/sanitizer_support.h"
#include "hosts/sdl/sdl_keys.h"
#include "hosts/view/pacer.h"
#include "hosts/view/screen_frame.h"
#include "hosts/view/view_rect.h"
#include "platform/host_api.h"

namespace host {
namespace {

inline constexpr int DEFAULT_REFRESH_HZ = 60;
inline constexpr int TITLE_BAR_ROOM = 48;  // pixels, with room to spare
// Where the host cannot sleep on the display's connection, SDL's wait is
// cut this short, so that a stop signal is still seen.
inline constexpr int FALLBACK_WAKE_MS = 1000;

// Milliseconds from `nowUs` until `wakeUs`, rounded up.
uint64_t MsUntil(uint64_t wakeUs, uint64_t nowUs) {
  return (wakeUs - nowUs + 999) / 1000;
}

class SdlHost : public pc::Host, private EventHost<SDL_Event> {
 public:
  explicit SdlHost(const SdlHostOptions& options) : options_(options) {
    // The stop signals are the program's (app::Run installs them), not SDL's.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
      throw std::runtime_error(std::string("cannot start the display: ") + SDL_GetError());
    }
  }

  ~SdlHost() override {
    CloseWindow();
    KeepLoadedLibrariesMapped();
    SDL_Quit();
  }

  void AtWaitPoint(const pc::WaitPointInfo& at) override {
    waitPoint_ = at.name;
    pacer_.AtWaitPoint(at);
  }

  uint32_t TimeOfDayHundredths() override { return pc::LocalTimeOfDayHundredths(); }

  void Delay(unsigned ms) override { pacer_.Delay(ms); }

  void GraphicsStarted() override {
    if (!window_) OpenWindow();
    pacer_.Redraw();
  }

  void TextModeRestored() override { CloseWindow(); }

 private:
  // Microseconds of a steady clock: SDL's millisecond ticks are truncated,
  // so a wait measured in them can come up short.
  uint64_t NowUs() override {
    return static_cast<uint64_t>(std::chrono::duration_cast<std::chrono::microseconds>(
                                     std::chrono::steady_clock::now().time_since_epoch())
                                     .count());
  }

  uint32_t TimeOfDay() override { return pc::LocalTimeOfDayHundredths(); }

  // Until the display has something, `wakeUs` or a signal.
  void WaitForEvents(uint64_t wakeUs) override {
    const uint64_t now = NowUs();
    if (wakeUs <= now) return;
    const int ms = wakeUs == NEVER_US
                       ? -1
                       : static_cast<int>(std::min<uint64_t>(MsUntil(wakeUs, now), INT32_MAX));
    if (displayFd_ >= 0) {
      pollfd display{displayFd_, POLLIN, 0};
      poll(&display, 1, ms);
      return;
    }
    SDL_WaitEventTimeout(nullptr, ms < 0 ? FALLBACK_WAKE_MS : std::min(ms, FALLBACK_WAKE_MS));
  }

  void SleepUntil(uint64_t wakeUs) override {
    const uint64_t now = NowUs();
    if (wakeUs > now) SDL_Delay(static_cast<uint32_t>(MsUntil(wakeUs, now)));
  }

  bool CanPresent() override { return window_ && frame_; }

  // Polling also flushes the display connection, so that nothing is left
  // waiting behind a sleep on it.
  bool NextEvent(SDL_Event& out) override { return SDL_PollEvent(&out) != 0; }

  void OpenWindow() {
    int width = options_.windowWidth, height = options_.windowHeight;
    SDL_Rect usable;
    if (SDL_GetDisplayUsableBounds(0, &usable) == 0 && usable.w > 0 && usable.h > 0) {
      // Keep 4:3 while making the first size fit the desktop, with the
      // window's title bar, which the usable bounds do not count.
      int roomH = std::max(1, usable.h - TITLE_BAR_ROOM);
      ViewRect fit = LetterboxRect(std::min(width, usable.w), std::min(height, roomH));
      if (fit.w < width || fit.h < height) {
        width = fit.w;
        height = fit.h;
      }
    }
    window_ = SDL_CreateWindow("bourse", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width,
                               height, SDL_WINDOW_RESIZABLE);
    if (window_) renderer_ = SDL_CreateRenderer(window_, -1, 0);
    if (renderer_) {
      frame_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING,
                                 pc::SCREEN_WIDTH, pc::SCREEN_HEIGHT);
    }
    if (!frame_) {
      std::fprintf(stderr, "bourse: cannot open the window: %s\n", SDL_GetError());
      CloseWindow();
      pc::Halt(pc::EXIT_FATAL);
    }
    SDL_SetTextureScaleMode(frame_, SDL_ScaleModeNearest);
    SDL_RendererInfo info;
    maxTexture_ = 4096;
    if (SDL_GetRendererInfo(renderer_, &info) == 0 && info.max_texture_width > 0) {
      maxTexture_ = std::min(info.max_texture_width, info.max_texture_height);
    }
    SDL_DisplayMode mode;
    int hz = DEFAULT_REFRESH_HZ;
    if (SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(window_), &mode) == 0 &&
        mode.refresh_rate > 0) {
      hz = mode.refresh_rate;
    }
    pacer_.SetFrameInterval(1000000 / hz);
    pixels_.resize(pc::SCREEN_WIDTH * pc::SCREEN_HEIGHT);
    displayFd_ = DisplayConnectionFd(window_);
    SDL_ShowCursor(SDL_DISABLE);  // over the window the program draws its own
    SDL_StartTextInput();
    pacer_.Redraw();
  }

  void CloseWindow() {
    if (scaled_) SDL_DestroyTexture(scaled_);
    if (frame_) SDL_DestroyTexture(frame_);
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
    scaled_ = frame_ = nullptr;
    renderer_ = nullptr;
    window_ = nullptr;
    displayFd_ = -1;
  }

  void Present(bool pointerShown, int x, int y) override {
    ComposeFrame(pixels_.data(), PixelLayout::Argb, pointerShown, x, y);
    SDL_UpdateTexture(frame_, nullptr, pixels_.data(), pc::SCREEN_WIDTH * sizeof(uint32_t));

    int outW = 0, outH = 0;
    SDL_GetRendererOutputSize(renderer_, &outW, &outH);
    ViewRect view = LetterboxRect(outW, outH);
    SDL_Rect dst{view.x, view.y, view.w, view.h};
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_Texture* source = Upscaled(view);
    SDL_RenderClear(renderer_);
    SDL_RenderCopy(renderer_, source, nullptr, &dst);
    SDL_RenderPresent(renderer_);
  }

  // The frame scaled up by whole factors (nearest), to be shrunk linearly to
  // the view; the frame itself where the renderer has no render targets.
  SDL_Texture* Upscaled(const ViewRect& view) {
    if (!SDL_RenderTargetSupported(renderer_)) {
      SDL_SetTextureScaleMode(frame_, SDL_ScaleModeLinear);
      return frame_;
    }
    IntegerScale scale = UpscaleFor(view, maxTexture_);
    if (!scaled_ || scale != scale_) {
      if (scaled_) SDL_DestroyTexture(scaled_);
      scaled_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
                                  pc::SCREEN_WIDTH * scale.x, pc::SCREEN_HEIGHT * scale.y);
      scale_ = scale;
      if (!scaled_) return frame_;
      SDL_SetTextureScaleMode(scaled_, SDL_ScaleModeLinear);
    }
    SDL_SetRenderTarget(renderer_, scaled_);
    SDL_RenderCopy(renderer_, frame_, nullptr, nullptr);
    SDL_SetRenderTarget(renderer_, nullptr);
    return scaled_;
  }

  void ToggleFullscreen() {
    if (!window_) return;
    bool full = SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP;
    SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
    pacer_.Redraw();
  }

  void MovePointer(int wx, int wy) {
    if (!window_) return;
    int winW, winH, outW, outH;
    SDL_GetWindowSize(window_, &winW, &winH);
    SDL_GetRendererOutputSize(renderer_, &outW, &outH);
    if (winW > 0 && winH > 0) {
      wx = wx * outW / winW;
      wy = wy * outH / winH;
    }
    int x, y;
    WindowToScreen(LetterboxRect(outW, outH), wx, wy, x, y);
    pc::MouseMoveTo(x, y);
  }

  void Deliver(const SDL_Event& e) override {
    switch (e.type) {
      case SDL_QUIT:
        pc::Halt(0);
      case SDL_WINDOWEVENT:
        if (e.window.event == SDL_WINDOWEVENT_CLOSE) pc::Halt(0);
        if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED && !scrollLockKnown_) {
          scrollLockKnown_ = true;
          if (SDL_GetModState() & KMOD_SCROLL)
            pc::SetKbdFlags(pc::GetKbdFlags() | pc::KBD_SCROLL_LOCK);
        }
        pacer_.Redraw();
        break;
      case SDL_KEYDOWN:
        KeyDown(e.key);
        break;
      case SDL_KEYUP:
        textTaken_ = false;
        break;
      case SDL_TEXTINPUT:
        TextInput(e.text.text);
        break;
      case SDL_MOUSEMOTION:
        MovePointer(e.motion.x, e.motion.y);
        break;
      case SDL_MOUSEBUTTONDOWN:
      case SDL_MOUSEBUTTONUP: {
        MovePointer(e.button.x, e.button.y);
        bool down = e.type == SDL_MOUSEBUTTONDOWN;
        if (e.button.button == SDL_BUTTON_LEFT) pc::MouseButton(pc::MOUSE_LEFT, down);
        if (e.button.button == SDL_BUTTON_RIGHT) pc::MouseButton(pc::MOUSE_RIGHT, down);
        break;
      }
      case SDL_MOUSEWHEEL:
        WheelTurned(e.wheel);
        break;
      case SDL_RENDER_TARGETS_RESET:
        pacer_.Redraw();
        break;
      case SDL_RENDER_DEVICE_RESET:
        // The textures went with the device: make them again.
        if (scaled_) SDL_DestroyTexture(scaled_);
        if (frame_) SDL_DestroyTexture(frame_);
        scaled_ = nullptr;
        frame_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING,
                                   pc::SCREEN_WIDTH, pc::SCREEN_HEIGHT);
        if (frame_) SDL_SetTextureScaleMode(frame_, SDL_ScaleModeNearest);
        pacer_.Redraw();
        break;
      default:
        break;
    }
  }

  // One notch is one Up or Down, the program's own keys, in the loops that
  // scroll with them (the main loop's company list, the document browser);
  // elsewhere a key would answer a question.
  void WheelTurned(const SDL_MouseWheelEvent& w) {
    constexpr std::string_view WHEEL_WAITS[] = {"main", "report", "browser"};
    if (std::find(std::begin(WHEEL_WAITS), std::end(WHEEL_WAITS), waitPoint_) ==
        std::end(WHEEL_WAITS))
      return;
    const int notches = w.direction == SDL_MOUSEWHEEL_FLIPPED ? -w.y : w.y;
    const pc::BiosKey b = TranslateNamedKey(notches > 0 ? pc::PcKey::Up : pc::PcKey::Down, 0);
    for (int i = 0; i < std::abs(notches); ++i) pc::PushKey(b.character, b.scanCode, 0);
  }

  // Named keys and Ctrl/Alt combinations are taken here; characters come
  // with the text event that follows, so that the keyboard layout applies.
  // Either way one press gives one entry.
  void KeyDown(const SDL_KeyboardEvent& k) {
    SDL_Keycode sym = k.keysym.sym;
    uint16_t mod = k.keysym.mod;
    textTaken_ = true;
    bool alt = mod & KMOD_ALT;
    if (sym == SDLK_F11 || (alt && (sym == SDLK_RETURN || sym == SDLK_KP_ENTER))) {
      if (!k.repeat) ToggleFullscreen();
      return;
    }
    if (sym == SDLK_SCROLLLOCK) {
      scrollLockKnown_ = true;
      // The lock's own state, not a toggle: after the program has cleared
      // the flag (a keyboard move ends so) the light and the flag agree
      // again at the next press.
      uint8_t flags = pc::GetKbdFlags() & ~pc::KBD_SCROLL_LOCK;
      pc::SetKbdFlags(mod & KMOD_SCROLL ? flags | pc::KBD_SCROLL_LOCK : flags);
      return;
    }
    uint8_t shiftKeys = ShiftKeysFor(mod);
    if (auto key = NamedKeyFor(sym, mod)) {
      pc::BiosKey b = TranslateNamedKey(*key, shiftKeys);
      pc::PushKey(b.character, b.scanCode, shiftKeys);
      return;
    }
    bool ctrl = mod & KMOD_CTRL;
    bool leftAlt = mod & KMOD_LALT;  // right Alt may be AltGr, which types text
    if ((ctrl || leftAlt) && sym > ' ' && sym < 0x7F) {
      pc::BiosKey b = pc::TranslateCharacter(static_cast<uint8_t>(sym), shiftKeys);
      pc::PushKey(b.character, b.scanCode, shiftKeys);
      return;
    }
    textTaken_ = false;
  }

  void TextInput(const char* utf8) {
    if (textTaken_) {
      textTaken_ = false;
      return;
    }
    uint8_t shiftKeys = ShiftKeysFor(SDL_GetModState());
    std::string_view text(utf8);
    size_t i = 0;
    while (i < text.size()) {
      auto lead = static_cast<unsigned char>(text[i]);
      size_t n = lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
      std::string_view one = text.substr(i, n);
      i += n;
      std::string c = pc::Cp866(one);
      if (c.size() != 1 || (c[0] == '?' && one != "?")) continue;  // nothing in CP866 for it
      pc::BiosKey b = pc::TranslateCharacter(static_cast<uint8_t>(c[0]), 0);
      pc::PushKey(b.character, b.scanCode, shiftKeys);
    }
  }

  SdlHostOptions options_;
  SDL_Window* window_ = nullptr;
  int displayFd_ = -1;  // the display connection, to sleep on
  SDL_Renderer* renderer_ = nullptr;
  SDL_Texture* frame_ = nullptr;
  SDL_Texture* scaled_ = nullptr;
  IntegerScale scale_;
  int maxTexture_ = 4096;
  std::vector<uint32_t> pixels_;
  bool textTaken_ = false;
  std::string_view waitPoint_;
  bool scrollLockKnown_ = false;
  Pacer<SDL_Event> pacer_{*this};
};

}  // namespace

std::unique_ptr<pc::Host> MakeSdlHost(const SdlHostOptions& options) {
  return std::make_unique<SdlHost>(options);
}

}  // namespace host
