#include "platform/host/sdl/sdl_host.h"

#include <SDL.h>
#include <poll.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <deque>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/bios_keys.h"
#include "platform/cp866.h"
#include "platform/host/host_api.h"
#include "platform/host/sdl/display_connection.h"
#include "platform/host/sdl/sanitizer_support.h"
#include "platform/host/sdl/sdl_keys.h"
#include "platform/host/view/pacing.h"
#include "platform/host/view/screen_frame.h"
#include "platform/host/view/view_rect.h"

namespace pc {
namespace {

inline constexpr uint64_t HELD_PASS_US = HELD_PASS_MS * uint64_t{1000};
inline constexpr uint64_t REPEAT_DELAY_US = REPEAT_DELAY_MS * uint64_t{1000};
inline constexpr uint64_t UNSEEN_LIMIT_US = UNSEEN_LIMIT_MS * uint64_t{1000};
inline constexpr uint64_t POINTER_SETTLE_US = POINTER_SETTLE_MS * uint64_t{1000};
inline constexpr int DEFAULT_REFRESH_HZ = 60;
inline constexpr int TITLE_BAR_ROOM = 48;  // pixels, with room to spare
inline constexpr uint64_t NEVER = UINT64_MAX;
// Where the host cannot sleep on the display's connection, SDL's wait is
// cut this short, so that a stop signal is still seen.
inline constexpr uint64_t FALLBACK_WAKE_US = 1000000;

// Microseconds of a steady clock: SDL's millisecond ticks are truncated, so
// a wait measured in them can come up short.
uint64_t NowUs() {
  return static_cast<uint64_t>(std::chrono::duration_cast<std::chrono::microseconds>(
                                   std::chrono::steady_clock::now().time_since_epoch())
                                   .count());
}

class SdlHost : public Host {
 public:
  explicit SdlHost(const SdlHostOptions& options) : options_(options) {
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
      throw std::runtime_error(std::string("cannot start the display: ") + SDL_GetError());
    }
    InstallStopSignals();
    MouseSetPresent(true);
  }

  ~SdlHost() override {
    CloseWindow();
    KeepLoadedLibrariesMapped();
    SDL_Quit();
  }

  // Takes the events in; then the program runs on while it has input to
  // handle, while the pass after an input has not run yet and while its
  // passes change the picture. Otherwise it rests here until something
  // happens.
  void AtWaitPoint(const WaitPointInfo& at) override {
    if (StopRequested()) Halt(StopExitCode());
    const bool heldBefore = LeftHeld();
    const bool tookBefore = tookInput_;
    tookInput_ = TakeEvents();
    if (at.pictureChanged && heldBefore && LeftHeld()) tookInput_ = PaceHeldPass() || tookInput_;
    PresentIfDue();
    if (tookInput_ || tookBefore || at.pictureChanged || !KeyBufferEmpty()) return;
    tookInput_ = Rest(at);
  }

  uint32_t TimeOfDayHundredths() override { return LocalTimeOfDayHundredths(); }

  // Sleeps without taking events; a frame that falls due meanwhile is shown.
  void Delay(unsigned ms) override {
    const uint64_t end = NowUs() + ms * uint64_t{1000};
    for (;;) {
      if (StopRequested()) Halt(StopExitCode());
      PresentIfDue();
      const uint64_t now = NowUs();
      if (now >= end) return;
      const uint64_t wake = std::min(end, std::max(FrameDueAt(), now + 1000));
      SDL_Delay(static_cast<uint32_t>((wake - now + 999) / 1000));
    }
  }

  void GraphicsStarted() override {
    if (!window_) OpenWindow();
    dirty_ = true;
  }

  void TextModeRestored() override { CloseWindow(); }

 private:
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
                                 SCREEN_WIDTH, SCREEN_HEIGHT);
    }
    if (!frame_) {
      std::fprintf(stderr, "bourse: cannot open the window: %s\n", SDL_GetError());
      CloseWindow();
      Halt(EXIT_FATAL);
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
    frameInterval_ = 1000000 / hz;
    pixels_.resize(SCREEN_WIDTH * SCREEN_HEIGHT);
    displayFd_ = DisplayConnectionFd(window_);
    SDL_ShowCursor(SDL_DISABLE);  // over the window the program draws its own
    SDL_StartTextInput();
    dirty_ = true;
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

  bool LeftHeld() const { return (ViewPointer().buttons & MOUSE_LEFT_DOWN) != 0; }

  // The program samples the button state once a pass, so a click shorter
  // than a pass would go unseen: after a left-button change every later
  // event waits until a mouse query has looked, or until UNSEEN_LIMIT_US
  // has passed for loops that read only keys.
  bool ButtonUnseen() {
    if (buttonUnseen_ &&
        (MouseQueryCount() != queriesAtChange_ || NowUs() - buttonChangedAt_ >= UNSEEN_LIMIT_US)) {
      buttonUnseen_ = false;
    }
    return buttonUnseen_;
  }

  // Hands `e` to the program, or holds it behind an unseen button change.
  // True when it was handed over.
  bool Take(const SDL_Event& e) {
    if (ButtonUnseen() || !held_.empty()) {
      held_.push_back(e);
      return false;
    }
    Handle(e);
    return true;
  }

  // The held events whose turn has come, then every new one; true when any
  // reached the program.
  bool TakeEvents() {
    bool took = false;
    while (!held_.empty() && !ButtonUnseen()) {
      SDL_Event e = held_.front();
      held_.pop_front();
      Handle(e);
      took = true;
    }
    SDL_Event e;
    while (SDL_PollEvent(&e)) took = Take(e) || took;
    return took;
  }

  // When held events get their turn without a mouse query (NowUs).
  uint64_t HeldEventsDueAt() const {
    return held_.empty() || !buttonUnseen_ ? NEVER : buttonChangedAt_ + UNSEEN_LIMIT_US;
  }

  // Sleeps until an event, `until` (NowUs, or NEVER) or a signal, waking for
  // a frame that falls due and for held events; takes every event there is
  // and presents. True when input reached the program.
  bool WaitForEvents(uint64_t until) {
    PresentIfDue();
    // Taking the events also flushes the display connection and empties
    // its queue, so that nothing is left waiting behind the sleep.
    if (TakeEvents()) return true;
    Sleep(std::min({until, FrameDueAt(), HeldEventsDueAt()}));
    const bool took = TakeEvents();
    PresentIfDue();
    return took;
  }

  // Until the display has something, `wake` (NowUs, or NEVER) or a signal.
  void Sleep(uint64_t wake) {
    const uint64_t now = NowUs();
    if (wake <= now) return;
    int ms = wake == NEVER
                 ? -1
                 : static_cast<int>(std::min<uint64_t>((wake - now + 999) / 1000, INT32_MAX));
    if (displayFd_ >= 0) {
      pollfd display{displayFd_, POLLIN, 0};
      poll(&display, 1, ms);
      return;
    }
    const int backstop = static_cast<int>(FALLBACK_WAKE_US / 1000);
    SDL_WaitEventTimeout(nullptr, ms < 0 ? backstop : std::min(ms, backstop));
  }

  // The program rests: sleeps until input reaches it (true) or the loop's
  // deadline passes. No timer runs otherwise.
  bool Rest(const WaitPointInfo& at) {
    const uint64_t deadline = at.timed ? DeadlineUs(at.deadline) : NEVER;
    for (;;) {
      if (StopRequested()) Halt(StopExitCode());
      if (NowUs() >= deadline) return false;
      if (WaitForEvents(deadline)) return true;
    }
  }

  // A time of day in hundredths as NowUs; one already passed (within the
  // last half day) is now.
  static uint64_t DeadlineUs(uint32_t hundredths) {
    return NowUs() + HundredthsUntil(hundredths, LocalTimeOfDayHundredths()) * uint64_t{10000};
  }

  // A pass with the left button held changed the picture: the next one's
  // turn comes HELD_PASS_US after the last, the first repeat REPEAT_DELAY_US
  // after the press. Ends early when the button goes up, so the next pass
  // sees the release; the first repeat also when the pointer leaves the
  // place of the press, so drags do not stall. True when input reached the
  // program meanwhile.
  bool PaceHeldPass() {
    uint64_t due = lastHeldPass_ + HELD_PASS_US;
    const bool firstRepeat = !repeating_;
    if (firstRepeat) {
      repeating_ = true;
      due = std::max(due, pressAt_ + REPEAT_DELAY_US);
    }
    bool took = false;
    for (;;) {
      if (StopRequested()) Halt(StopExitCode());
      const PointerView p = ViewPointer();
      if (!(p.buttons & MOUSE_LEFT_DOWN)) break;
      if (firstRepeat && (p.x != pressX_ || p.y != pressY_)) break;
      if (NowUs() >= due) break;
      took = WaitForEvents(due) || took;
    }
    lastHeldPass_ = NowUs();
    return took;
  }

  // The program hides the pointer around every drawing step and every
  // pass with input, so while a button is held it is hidden as often as
  // shown. A change of its visibility is presented once it has held for
  // POINTER_SETTLE_US; otherwise the pointer would flicker and every frame
  // would be drawn for it.
  bool PointerToPresent() {
    bool shown = ViewPointer().shown;
    uint64_t now = NowUs();
    if (shown != pointerSeen_) {
      pointerSeen_ = shown;
      pointerSeenAt_ = now;
    }
    if (shown != pointerSettled_ && now - pointerSeenAt_ >= POINTER_SETTLE_US) {
      pointerSettled_ = shown;
    }
    return pointerSettled_;
  }

  bool Changed() {
    bool pointer = PointerToPresent();
    PointerView p = ViewPointer();
    return dirty_ || FrameGeneration() != presentedGeneration_ || pointer != presentedPointer_ ||
           (pointer && (p.x != presentedX_ || p.y != presentedY_));
  }

  // When the next present is due (NowUs): a changed frame once per display
  // refresh, a change of the pointer's visibility once it has settled;
  // NEVER when nothing waits to be shown.
  uint64_t FrameDueAt() {
    if (!window_ || !frame_) return NEVER;
    if (!Changed()) {
      return pointerSeen_ == pointerSettled_ ? NEVER : pointerSeenAt_ + POINTER_SETTLE_US;
    }
    return lastPresent_ + frameInterval_;
  }

  void PresentIfDue() {
    if (!window_ || !frame_ || !Changed()) return;
    uint64_t now = NowUs();
    if (now < lastPresent_ + frameInterval_) return;
    lastPresent_ = now;
    Present();
  }

  void Present() {
    presentedGeneration_ = FrameGeneration();
    presentedPointer_ = PointerToPresent();
    PointerView p = ViewPointer();
    presentedX_ = p.x;
    presentedY_ = p.y;
    dirty_ = false;
    ComposeFrame(pixels_.data(), PixelLayout::Argb, presentedPointer_, presentedX_, presentedY_);
    SDL_UpdateTexture(frame_, nullptr, pixels_.data(), SCREEN_WIDTH * sizeof(uint32_t));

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
                                  SCREEN_WIDTH * scale.x, SCREEN_HEIGHT * scale.y);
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
    dirty_ = true;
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
    MouseMoveTo(x, y);
  }

  void Handle(const SDL_Event& e) {
    switch (e.type) {
      case SDL_QUIT:
        Halt(0);
      case SDL_WINDOWEVENT:
        if (e.window.event == SDL_WINDOWEVENT_CLOSE) Halt(0);
        if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED && !scrollLockKnown_) {
          scrollLockKnown_ = true;
          if (SDL_GetModState() & KMOD_SCROLL) SetKbdFlags(GetKbdFlags() | KBD_SCROLL_LOCK);
        }
        dirty_ = true;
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
        if (e.button.button == SDL_BUTTON_LEFT) LeftButton(down);
        if (e.button.button == SDL_BUTTON_RIGHT) MouseButton(MOUSE_RIGHT, down);
        break;
      }
      case SDL_RENDER_TARGETS_RESET:
        dirty_ = true;
        break;
      case SDL_RENDER_DEVICE_RESET:
        // The textures went with the device: make them again.
        if (scaled_) SDL_DestroyTexture(scaled_);
        if (frame_) SDL_DestroyTexture(frame_);
        scaled_ = nullptr;
        frame_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING,
                                   SCREEN_WIDTH, SCREEN_HEIGHT);
        if (frame_) SDL_SetTextureScaleMode(frame_, SDL_ScaleModeNearest);
        dirty_ = true;
        break;
      default:
        break;
    }
  }

  void LeftButton(bool down) {
    PointerView p = ViewPointer();
    if (((p.buttons & MOUSE_LEFT_DOWN) != 0) == down) return;
    MouseButton(MOUSE_LEFT, down);
    buttonUnseen_ = true;
    buttonChangedAt_ = NowUs();
    queriesAtChange_ = MouseQueryCount();
    if (down) {
      pressAt_ = buttonChangedAt_;
      pressX_ = p.x;
      pressY_ = p.y;
      repeating_ = false;
    }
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
      uint8_t flags = GetKbdFlags() & ~KBD_SCROLL_LOCK;
      SetKbdFlags(mod & KMOD_SCROLL ? flags | KBD_SCROLL_LOCK : flags);
      return;
    }
    uint8_t shiftKeys = ShiftKeysFor(mod);
    if (auto key = NamedKeyFor(sym, mod)) {
      BiosKey b = TranslateNamedKey(*key, shiftKeys);
      PushKey(b.character, b.scanCode, shiftKeys);
      return;
    }
    bool ctrl = mod & KMOD_CTRL;
    bool leftAlt = mod & KMOD_LALT;  // right Alt may be AltGr, which types text
    if ((ctrl || leftAlt) && sym > ' ' && sym < 0x7F) {
      BiosKey b = TranslateCharacter(static_cast<uint8_t>(sym), shiftKeys);
      PushKey(b.character, b.scanCode, shiftKeys);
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
      std::string c = Cp866(one);
      if (c.size() != 1 || (c[0] == '?' && one != "?")) continue;  // nothing in CP866 for it
      BiosKey b = TranslateCharacter(static_cast<uint8_t>(c[0]), 0);
      PushKey(b.character, b.scanCode, shiftKeys);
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
  uint64_t frameInterval_ = 1000000 / DEFAULT_REFRESH_HZ;  // us
  uint64_t lastPresent_ = 0;                               // us
  bool dirty_ = true;
  uint64_t presentedGeneration_ = 0;
  bool presentedPointer_ = false;
  bool pointerSeen_ = false, pointerSettled_ = false;
  uint64_t pointerSeenAt_ = 0;
  int presentedX_ = -1, presentedY_ = -1;
  // Input reached the program at the last wait point.
  bool tookInput_ = false;
  uint64_t lastHeldPass_ = 0;
  // The last press of the left button, for the auto-repeat pause.
  uint64_t pressAt_ = 0;
  int pressX_ = 0, pressY_ = 0;
  bool repeating_ = false;
  // Events behind a button change the program has not looked at yet.
  std::deque<SDL_Event> held_;
  bool buttonUnseen_ = false;
  uint64_t buttonChangedAt_ = 0;
  uint64_t queriesAtChange_ = 0;
  bool textTaken_ = false;
  bool scrollLockKnown_ = false;
};

}  // namespace

std::unique_ptr<Host> MakeSdlHost(const SdlHostOptions& options) {
  return std::make_unique<SdlHost>(options);
}

}  // namespace pc
