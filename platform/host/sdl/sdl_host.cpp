#include "platform/host/sdl/sdl_host.h"

#include <SDL.h>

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
#include "platform/host/sdl/sanitizer_support.h"
#include "platform/host/sdl/screen_frame.h"
#include "platform/host/sdl/sdl_keys.h"
#include "platform/host/sdl/sdl_view.h"

namespace pc {
namespace {

// A poll that finds nothing waits this long for an event.
inline constexpr uint32_t IDLE_WAIT_MS = 5;
// A loop that repeats while a button is held runs about 30 passes a second,
// after a pause like a key's auto-repeat, so that a click does one step.
inline constexpr uint64_t HELD_PASS_US = 33000;
inline constexpr uint64_t REPEAT_DELAY_US = 350000;
// The longest a button change waits for the program to look at the mouse.
inline constexpr uint64_t UNSEEN_LIMIT_US = 250000;
inline constexpr int DEFAULT_REFRESH_HZ = 60;
inline constexpr uint64_t POINTER_SETTLE_US = 50000;
inline constexpr int TITLE_BAR_ROOM = 48;  // pixels, with room to spare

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

  void Poll(PollKind kind) override {
    if (StopRequested()) Halt(StopExitCode());
    Pump();
    pacedPoll_ = kind == PollKind::Mouse && PaceHeldButton();
    PresentIfDue();
  }

  void PollResult(PollKind kind, bool found) override {
    if (kind == PollKind::Mouse) buttonUnseen_ = false;
    // Loops that only wait for a release, and polls that find nothing, wait
    // briefly for the next event.
    if (!found || (kind == PollKind::Mouse && !pacedPoll_)) WaitForEvents(IDLE_WAIT_MS);
  }

  uint32_t TimeOfDayHundredths() override { return LocalTimeOfDayHundredths(); }

  void Delay(unsigned ms) override { WaitUntil(NowUs() + ms * uint64_t{1000}); }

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
  }

  // Takes every event there is; false when none came.
  bool Pump() {
    bool any = DeliverHeld();
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
      Take(e);
      any = true;
    }
    return any;
  }

  // The program samples the button state once a pass, so a click shorter
  // than a pass would go unseen: after a left-button change every later
  // event waits until a mouse query has looked, or until UNSEEN_LIMIT_US
  // has passed for loops that read only keys.
  void Take(const SDL_Event& e) {
    if (buttonUnseen_ && NowUs() - buttonChangedAt_ >= UNSEEN_LIMIT_US) buttonUnseen_ = false;
    if (buttonUnseen_ || !held_.empty()) {
      held_.push_back(e);
    } else {
      Handle(e);
    }
  }

  bool DeliverHeld() {
    if (buttonUnseen_ && NowUs() - buttonChangedAt_ >= UNSEEN_LIMIT_US) buttonUnseen_ = false;
    bool any = false;
    while (!buttonUnseen_ && !held_.empty()) {
      SDL_Event e = held_.front();
      held_.pop_front();
      Handle(e);
      any = true;
    }
    return any;
  }

  // Before a mouse query with the left button held and the picture changed
  // since the last such pass: waits for the pass's turn. Ends early when the
  // button goes up, so the query sees the release; the first repeat also
  // when the pointer leaves the place of the press, so drags do not stall.
  bool PaceHeldButton() {
    uint64_t generation = FrameGeneration();
    if (!(ViewPointer().buttons & MOUSE_LEFT_DOWN) || generation == heldGeneration_) return false;
    heldGeneration_ = generation;
    uint64_t due = lastHeldPass_ + HELD_PASS_US;
    bool firstRepeat = !repeating_ && generation != pressGeneration_;
    if (firstRepeat) {
      repeating_ = true;
      due = std::max(due, pressAt_ + REPEAT_DELAY_US);
    }
    WaitUntil(due, [&] {
      PointerView p = ViewPointer();
      return !(p.buttons & MOUSE_LEFT_DOWN) || (firstRepeat && (p.x != pressX_ || p.y != pressY_));
    });
    lastHeldPass_ = NowUs();
    return true;
  }

  // Waits up to `ms` for an event, takes every event there is, and presents
  // a changed frame when it is due.
  void WaitForEvents(uint32_t ms) {
    if (!Pump()) {
      SDL_Event e;
      uint64_t us = std::min<uint64_t>(ms * uint64_t{1000}, UsUntilFrameDue());
      if (!held_.empty()) us = std::min(us, UNSEEN_LIMIT_US);
      if (SDL_WaitEventTimeout(&e, static_cast<int>((us + 999) / 1000))) {
        Take(e);
        Pump();
      }
    }
    PresentIfDue();
  }

  // Really waits until `deadline` (NowUs), taking events meanwhile, or
  // until `stop` says so.
  template <typename Stop>
  void WaitUntil(uint64_t deadline, Stop stop) {
    for (;;) {
      if (StopRequested()) Halt(StopExitCode());
      uint64_t now = NowUs();
      if (now >= deadline || stop()) break;
      WaitForEvents(static_cast<uint32_t>((deadline - now + 999) / 1000));
    }
    PresentIfDue();
  }
  void WaitUntil(uint64_t deadline) {
    WaitUntil(deadline, [] { return false; });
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

  uint64_t UsUntilFrameDue() {
    uint64_t now = NowUs();
    if (!window_) return UINT64_MAX;
    if (!Changed()) {
      if (pointerSeen_ == pointerSettled_) return UINT64_MAX;
      uint64_t settles = pointerSeenAt_ + POINTER_SETTLE_US;
      return settles > now ? settles - now : 0;
    }
    uint64_t due = lastPresent_ + frameInterval_;
    return due > now ? due - now : 0;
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
    ComposeFrame(pixels_.data(), presentedPointer_, presentedX_, presentedY_);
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
    if (down) {
      pressAt_ = buttonChangedAt_;
      pressX_ = p.x;
      pressY_ = p.y;
      pressGeneration_ = FrameGeneration();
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
  uint64_t heldGeneration_ = 0;
  uint64_t lastHeldPass_ = 0;
  bool pacedPoll_ = false;
  // The last press of the left button, for the auto-repeat pause.
  uint64_t pressAt_ = 0;
  int pressX_ = 0, pressY_ = 0;
  uint64_t pressGeneration_ = 0;
  bool repeating_ = false;
  // Events behind a button change the program has not looked at yet.
  std::deque<SDL_Event> held_;
  bool buttonUnseen_ = false;
  uint64_t buttonChangedAt_ = 0;
  bool textTaken_ = false;
  bool scrollLockKnown_ = false;
};

}  // namespace

std::unique_ptr<Host> MakeSdlHost(const SdlHostOptions& options) {
  return std::make_unique<SdlHost>(options);
}

}  // namespace pc
