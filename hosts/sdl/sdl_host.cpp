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
#include "hosts/sdl/pointer_cursor.h"
#include "hosts/sdl/presenter.h"
#include "hosts/sdl/sanitizer_support.h"
#include "hosts/sdl/sdl_keys.h"
#include "hosts/sdl/video_start.h"
#include "hosts/sdl/window_settings.h"
#include "hosts/view/pacer.h"
#include "hosts/view/pacing.h"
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
// A remembered place counts while this much of the window's top is on a
// display.
inline constexpr int GRIP = 64;
inline constexpr uint32_t DAY_HUNDREDTHS = 24 * 360000;

// Milliseconds from `nowUs` until `wakeUs`, rounded up.
uint64_t MsUntil(uint64_t wakeUs, uint64_t nowUs) {
  return (wakeUs - nowUs + 999) / 1000;
}

void Warn(const std::string& line) {
  std::fprintf(stderr, "bourse: %s\n", line.c_str());
}

// The presenters to try, in order: the one BOURSE_PRESENTER names, else the
// window's framebuffer and then the renderer.
std::vector<PresenterKind> PresentersToTry() {
  const char* named = std::getenv("BOURSE_PRESENTER");
  const std::string_view name = named ? named : "";
  if (name == "framebuffer") return {PresenterKind::Framebuffer};
  if (name == "renderer") return {PresenterKind::Renderer};
  if (!name.empty()) Warn("BOURSE_PRESENTER is neither framebuffer nor renderer; ignored");
  return {PresenterKind::Framebuffer, PresenterKind::Renderer};
}

// BOURSE_CLOCK=HH:MM:SS.hh as hundredths since midnight; nullopt without it.
std::optional<uint32_t> ClockStart() {
  const char* text = std::getenv("BOURSE_CLOCK");
  unsigned h, m, s, c;
  char end;
  if (!text) return std::nullopt;
  if (std::sscanf(text, "%2u:%2u:%2u.%2u%c", &h, &m, &s, &c, &end) == 4 && h < 24 && m < 60 &&
      s < 60 && c < 100) {
    return h * 360000 + m * 6000 + s * 100 + c;
  }
  Warn("BOURSE_CLOCK is not a time of day HH:MM:SS.hh; ignored");
  return std::nullopt;
}

// Whether a window at `place`, `width` wide, has its top on some display.
bool OnSomeDisplay(const WindowPlace& place, int width) {
  const SDL_Point grip{place.x + std::min(width, GRIP) / 2, place.y + GRIP / 8};
  for (int i = 0; i < SDL_GetNumVideoDisplays(); ++i) {
    SDL_Rect bounds;
    if (SDL_GetDisplayBounds(i, &bounds) == 0 && SDL_PointInRect(&grip, &bounds)) return true;
  }
  return false;
}

class SdlHost : public pc::Host, private EventHost<SDL_Event> {
 public:
  explicit SdlHost(const SdlHostOptions& options) : options_(options) {
    // The stop signals are the program's (app::Run installs them), not SDL's.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    StartVideo();
    LoadedSettings loaded = LoadWindowSettings(options_.settingsFile);
    if (loaded.damaged) Warn(loaded.warning);
    settings_ = loaded.settings;
    keepSettings_ = !options_.settingsFile.empty() && !loaded.damaged;
    scale_ = options_.scale.value_or(settings_.scale);
  }

  ~SdlHost() override {
    CloseWindow();
    KeepLoadedLibrariesMapped();
    SDL_Quit();
  }

  // With BOURSE_CLOCK the time of day is virtual, as bourse-headless's is:
  // it moves only by the program's own Delays and by the loops that wait out
  // their time (the wait for a second click), each then at its end. The
  // program's readings seed its random numbers, so every run is the same
  // game, the one bourse-headless --clock plays.
  void AtWaitPoint(const pc::WaitPointInfo& at) override {
    waitPoint_ = at.name;
    if (!clockStart_ || !at.timed) {
      pacer_.AtWaitPoint(at);
      return;
    }
    const uint64_t end = NowUs() + HundredthsUntil(at.deadline, TimeOfDayHundredths()) * 10000;
    pacer_.AtWaitPoint(at);
    if (NowUs() >= end) clockMs_ += HundredthsUntil(at.deadline, TimeOfDayHundredths()) * 10;
  }

  uint32_t TimeOfDayHundredths() override {
    if (!clockStart_) return pc::LocalTimeOfDayHundredths();
    return static_cast<uint32_t>((*clockStart_ + clockMs_ / 10) % DAY_HUNDREDTHS);
  }

  void Delay(unsigned ms) override {
    pacer_.Delay(ms);
    clockMs_ += ms;
  }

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

  uint32_t TimeOfDay() override { return TimeOfDayHundredths(); }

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

  bool CanPresent() override { return window_ && presenter_; }

  // Polling also flushes the display connection, so that nothing is left
  // waiting behind a sleep on it.
  bool NextEvent(SDL_Event& out) override { return SDL_PollEvent(&out) != 0; }

  // The window's first size: the command line's, else the remembered one,
  // else the first size kept 4:3; made to fit the desktop with the
  // window's title bar, which the usable bounds do not count.
  WindowSize FirstSize() const {
    const std::optional<WindowSize> chosen =
        options_.windowSize ? options_.windowSize : settings_.size;
    WindowSize size = chosen.value_or(options_.firstSize);
    SDL_Rect usable;
    if (SDL_GetDisplayUsableBounds(0, &usable) == 0 && usable.w > 0 && usable.h > 0) {
      const int roomH = std::max(1, usable.h - TITLE_BAR_ROOM);
      if (!chosen) {
        const ViewRect fit = LetterboxRect(std::min(size.w, usable.w), std::min(size.h, roomH));
        if (fit.w < size.w || fit.h < size.h) size = {fit.w, fit.h};
      }
      size = {std::min(size.w, usable.w), std::min(size.h, roomH)};
    }
    return {std::max(size.w, MIN_WINDOW_SIZE.w), std::max(size.h, MIN_WINDOW_SIZE.h)};
  }

  void OpenWindow() {
    const WindowSize size = FirstSize();
    WindowPlace place{SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED};
    if (settings_.position && OnSomeDisplay(*settings_.position, size.w)) {
      place = *settings_.position;
    }
    const bool fullscreen = options_.fullscreen || settings_.fullscreen;
    window_ =
        SDL_CreateWindow(options_.title.c_str(), place.x, place.y, size.w, size.h,
                         SDL_WINDOW_RESIZABLE | (fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0));
    if (window_) {
      SDL_SetWindowMinimumSize(window_, MIN_WINDOW_SIZE.w, MIN_WINDOW_SIZE.h);
      for (PresenterKind kind : PresentersToTry()) {
        presenter_ = kind == PresenterKind::Framebuffer ? MakeFramebufferPresenter(window_, scale_)
                                                        : MakeRendererPresenter(window_, scale_);
        if (presenter_) break;
      }
    }
    if (!presenter_) {
      Warn(std::string("cannot open the window: ") + SDL_GetError());
      CloseWindow();
      pc::Halt(pc::EXIT_FATAL);
    }
    windowedSize_ = size;
    windowedPlace_ = settings_.position.value_or(WindowPlace{});
    if (!fullscreen) NoteWindowed();
    frame_.SetLayout(presenter_->Layout());
    frame_.Invalidate();
    SDL_DisplayMode mode;
    int hz = DEFAULT_REFRESH_HZ;
    if (SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(window_), &mode) == 0 &&
        mode.refresh_rate > 0) {
      hz = mode.refresh_rate;
    }
    pacer_.SetFrameInterval(1000000 / hz);
    displayFd_ = DisplayConnectionFd(window_);
    // Over the window the pointer is the program's: the system's cursor of
    // its shape where the driver has cursors, else drawn into the picture.
    cursorOk_ =
        !WindowlessVideoDriver(SDL_GetCurrentVideoDriver()) && cursor_.Fit(presenter_->View());
    cursorShown_ = false;
    SDL_ShowCursor(SDL_DISABLE);
    pacer_.SetPointerInPicture(!cursorOk_);
    SDL_StartTextInput();
    pacer_.Redraw();
  }

  void CloseWindow() {
    if (window_) KeepSettings();
    presenter_.reset();
    if (window_) SDL_DestroyWindow(window_);
    window_ = nullptr;
    displayFd_ = -1;
  }

  // The window's size and place while it is not fullscreen, to remember.
  void NoteWindowed() {
    if (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN) return;
    SDL_GetWindowSize(window_, &windowedSize_.w, &windowedSize_.h);
    SDL_GetWindowPosition(window_, &windowedPlace_.x, &windowedPlace_.y);
    placeKnown_ = true;
  }

  void KeepSettings() {
    if (!keepSettings_) return;
    WindowSettings kept = settings_;
    kept.size = windowedSize_;
    if (placeKnown_) kept.position = windowedPlace_;
    kept.fullscreen = (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN) != 0;
    std::string error;
    if (!SaveWindowSettings(options_.settingsFile, kept, error)) {
      Warn("cannot keep the window's settings in " + options_.settingsFile.string() + ": " + error);
    }
  }

  void Present(bool pointerShown, int x, int y) override {
    presenter_->Show(frame_, frame_.Update(pointerShown && !cursorOk_, x, y));
    if (cursorOk_ && pointerShown != cursorShown_) {
      cursor_.Show(pointerShown);
      cursorShown_ = pointerShown;
    }
  }

  void ToggleFullscreen() {
    if (!window_) return;
    bool full = SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP;
    SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
    Redraw();
  }

  // The window shows again, or changed size: all of it is drawn again, the
  // cursor at the picture's new scale.
  void Redraw() {
    if (!window_) return;
    presenter_->Redraw();
    if (cursorOk_) cursorOk_ = cursor_.Fit(presenter_->View());
    pacer_.SetPointerInPicture(!cursorOk_);
    pacer_.Redraw();
  }

  void MovePointer(int wx, int wy) {
    if (!window_) return;
    int winW, winH, outW, outH;
    SDL_GetWindowSize(window_, &winW, &winH);
    presenter_->OutputSize(outW, outH);
    if (winW > 0 && winH > 0) {
      wx = wx * outW / winW;
      wy = wy * outH / winH;
    }
    int x, y;
    WindowToScreen(PictureRect(scale_, outW, outH), wx, wy, x, y);
    pc::MouseMoveTo(x, y);
  }

  void WindowEvent(const SDL_WindowEvent& e) {
    switch (e.event) {
      case SDL_WINDOWEVENT_CLOSE:
        pc::Halt(0);
      case SDL_WINDOWEVENT_MOVED:
        if (window_) NoteWindowed();
        break;
      case SDL_WINDOWEVENT_SIZE_CHANGED:
        if (window_) NoteWindowed();
        Redraw();
        break;
      case SDL_WINDOWEVENT_EXPOSED:
      case SDL_WINDOWEVENT_SHOWN:
      case SDL_WINDOWEVENT_RESTORED:
        if (!window_) break;
        presenter_->Exposed();
        pacer_.Redraw();
        break;
      default:
        break;
    }
  }

  void Deliver(const SDL_Event& e) override {
    switch (e.type) {
      case SDL_QUIT:
        pc::Halt(0);
      case SDL_WINDOWEVENT:
        WindowEvent(e.window);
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
      case SDL_RENDER_DEVICE_RESET:
        if (presenter_) presenter_->Lost(e.type == SDL_RENDER_DEVICE_RESET);
        Redraw();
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
    if (IsScrollLockKey(sym)) {
      // A toggle, as the BIOS makes it; never the key's light, which stays
      // on when the program clears the flag at the end of a move.
      if (!k.repeat) pc::SetKbdFlags(pc::GetKbdFlags() ^ pc::KBD_SCROLL_LOCK);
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
  std::optional<uint32_t> clockStart_ = ClockStart();
  uint64_t clockMs_ = 0;  // how far the virtual clock has moved
  WindowSettings settings_;
  bool keepSettings_ = false;
  ScaleMode scale_ = ScaleMode::Sharp;
  SDL_Window* window_ = nullptr;
  int displayFd_ = -1;  // the display connection, to sleep on
  std::unique_ptr<Presenter> presenter_;
  ScreenFrame frame_;
  PointerCursor cursor_;
  bool cursorOk_ = false;  // the pointer is the system's cursor, not drawn
  bool cursorShown_ = false;
  WindowSize windowedSize_;
  WindowPlace windowedPlace_;
  bool placeKnown_ = false;
  bool textTaken_ = false;
  std::string_view waitPoint_;
  Pacer<SDL_Event> pacer_{*this};
};

}  // namespace

std::unique_ptr<pc::Host> MakeSdlHost(const SdlHostOptions& options) {
  return std::make_unique<SdlHost>(options);
}

}  // namespace host
