#include "platform/host/web/web_host.h"

#include <emscripten.h>

#include <algorithm>
#include <string_view>
#include <vector>

#include "platform/host/host_api.h"
#include "platform/host/view/pacing.h"
#include "platform/host/view/screen_frame.h"
#include "platform/host/view/view_rect.h"
#include "platform/host/web/web_keys.h"
#include "platform/host/web/web_page.h"

namespace pc {
namespace {

// Times are milliseconds of the page's clock (performance.now()); the
// pacing is the desktop window's (platform/host/view/pacing.h).

// A changed picture goes to the page at most this often; the page draws it
// at the browser's next frame.
inline constexpr double FRAME_INTERVAL_MS = 1000.0 / 60;
// Passes that run on without resting still give the browser its turn this
// often, so the page keeps drawing and taking input.
inline constexpr double BUSY_YIELD_MS = 50;
inline constexpr double NEVER = 1e300;

double NowMs() {
  return emscripten_get_now();
}

class WebHost : public Host {
 public:
  WebHost() : pixels_(SCREEN_WIDTH * SCREEN_HEIGHT) { MouseSetPresent(true); }

  // Takes the events in; then the program runs on while it has input to
  // handle, while the pass after an input has not run yet and while its
  // passes change the picture. Otherwise it rests here until something
  // happens.
  void AtWaitPoint(const WaitPointInfo& at) override {
    const bool heldBefore = LeftHeld();
    const bool tookBefore = tookInput_;
    tookInput_ = TakeEvents();
    if (at.pictureChanged && heldBefore && LeftHeld()) tookInput_ = PaceHeldPass() || tookInput_;
    PresentIfDue();
    if (tookInput_ || tookBefore || at.pictureChanged || !KeyBufferEmpty()) {
      if (NowMs() - lastYield_ >= BUSY_YIELD_MS) Yield(0, false);
      return;
    }
    tookInput_ = Rest(at);
  }

  uint32_t TimeOfDayHundredths() override { return LocalTimeOfDayHundredths(); }

  // Yields without taking events; a frame that falls due meanwhile is shown.
  void Delay(unsigned ms) override {
    const double end = NowMs() + ms;
    for (;;) {
      PresentIfDue();
      const double now = NowMs();
      if (now >= end) return;
      Yield(std::min(end, std::max(FrameDueAt(), now + 1)) - now, false);
    }
  }

  void GraphicsStarted() override {
    graphics_ = true;
    dirty_ = true;
    ShowGraphicsOnPage(true);
  }

  void TextModeRestored() override {
    graphics_ = false;
    ShowGraphicsOnPage(false);
  }

 private:
  bool LeftHeld() const { return (ViewPointer().buttons & MOUSE_LEFT_DOWN) != 0; }

  void Yield(double ms, bool wakeOnEvent) {
    WaitOnPage(ms, wakeOnEvent);
    lastYield_ = NowMs();
  }

  // The program samples the button state once a pass, so a click shorter
  // than a pass would go unseen: after a left-button change every later
  // event stays queued on the page until a mouse query has looked, or until
  // UNSEEN_LIMIT_MS has passed for loops that read only keys.
  bool ButtonUnseen() {
    if (buttonUnseen_ &&
        (MouseQueryCount() != queriesAtChange_ || NowMs() - buttonChangedAt_ >= UNSEEN_LIMIT_MS)) {
      buttonUnseen_ = false;
    }
    return buttonUnseen_;
  }

  // Every event whose turn has come; true when any reached the program.
  bool TakeEvents() {
    bool took = false;
    WebEvent e;
    while (!ButtonUnseen() && TakePageEvent(e)) {
      Handle(e);
      took = true;
    }
    ShowScrollLock();
    return took;
  }

  // When the events behind an unseen button change get their turn without
  // a mouse query.
  double HeldEventsDueAt() const {
    return buttonUnseen_ ? buttonChangedAt_ + UNSEEN_LIMIT_MS : NEVER;
  }

  // Yields until an event or `until` (NowMs, or NEVER), waking for a frame
  // that falls due and for held events; takes every event there is and
  // presents. True when input reached the program.
  bool WaitForEvents(double until) {
    bool took = TakeEvents();
    if (!took) {
      const double wake = std::min({until, FrameDueAt(), HeldEventsDueAt()});
      Yield(wake == NEVER ? -1 : std::max(0.0, wake - NowMs()), true);
      took = TakeEvents();
    }
    PresentIfDue();
    return took;
  }

  // The program rests: yields until input reaches it (true) or the loop's
  // deadline passes. No timer runs otherwise.
  bool Rest(const WaitPointInfo& at) {
    const double deadline = at.timed ? DeadlineMs(at.deadline) : NEVER;
    for (;;) {
      if (NowMs() >= deadline) return false;
      if (WaitForEvents(deadline)) return true;
    }
  }

  // A time of day in hundredths as NowMs; one already passed (within the
  // last half day) is now.
  static double DeadlineMs(uint32_t hundredths) {
    return NowMs() + HundredthsUntil(hundredths, LocalTimeOfDayHundredths()) * 10.0;
  }

  // A pass with the left button held changed the picture: the next one's
  // turn comes HELD_PASS_MS after the last, the first repeat REPEAT_DELAY_MS
  // after the press. Ends early when the button goes up, so the next pass
  // sees the release; the first repeat also when the pointer leaves the
  // place of the press, so drags do not stall. True when input reached the
  // program meanwhile.
  bool PaceHeldPass() {
    double due = lastHeldPass_ + HELD_PASS_MS;
    const bool firstRepeat = !repeating_;
    if (firstRepeat) {
      repeating_ = true;
      due = std::max(due, pressAt_ + REPEAT_DELAY_MS);
    }
    bool took = false;
    for (;;) {
      const PointerView p = ViewPointer();
      if (!(p.buttons & MOUSE_LEFT_DOWN)) break;
      if (firstRepeat && (p.x != pressX_ || p.y != pressY_)) break;
      if (NowMs() >= due) break;
      took = WaitForEvents(due) || took;
    }
    lastHeldPass_ = NowMs();
    return took;
  }

  // A change of the pointer's visibility is presented once it has held
  // for POINTER_SETTLE_MS.
  bool PointerToPresent() {
    const bool shown = ViewPointer().shown;
    const double now = NowMs();
    if (shown != pointerSeen_) {
      pointerSeen_ = shown;
      pointerSeenAt_ = now;
    }
    if (shown != pointerSettled_ && now - pointerSeenAt_ >= POINTER_SETTLE_MS) {
      pointerSettled_ = shown;
    }
    return pointerSettled_;
  }

  bool Changed() {
    const bool pointer = PointerToPresent();
    const PointerView p = ViewPointer();
    return dirty_ || FrameGeneration() != presentedGeneration_ || pointer != presentedPointer_ ||
           (pointer && (p.x != presentedX_ || p.y != presentedY_));
  }

  // When the next present is due: a changed frame once per FRAME_INTERVAL_MS,
  // a change of the pointer's visibility once it has settled; NEVER when
  // nothing waits to be shown.
  double FrameDueAt() {
    if (!graphics_) return NEVER;
    if (!Changed()) {
      return pointerSeen_ == pointerSettled_ ? NEVER : pointerSeenAt_ + POINTER_SETTLE_MS;
    }
    return lastPresent_ + FRAME_INTERVAL_MS;
  }

  void PresentIfDue() {
    if (!graphics_ || !Changed()) return;
    const double now = NowMs();
    if (now < lastPresent_ + FRAME_INTERVAL_MS) return;
    lastPresent_ = now;
    presentedGeneration_ = FrameGeneration();
    presentedPointer_ = PointerToPresent();
    const PointerView p = ViewPointer();
    presentedX_ = p.x;
    presentedY_ = p.y;
    dirty_ = false;
    ComposeFrame(pixels_.data(), PixelLayout::Abgr, presentedPointer_, presentedX_, presentedY_);
    PresentOnPage(pixels_.data(), presentedPointer_);
  }

  void ShowScrollLock() {
    const bool on = (GetKbdFlags() & KBD_SCROLL_LOCK) != 0;
    if (on == scrollLockShown_) return;
    scrollLockShown_ = on;
    ShowScrollLockOnPage(on);
  }

  void Handle(const WebEvent& e) {
    switch (e.type) {
      case WEB_EVENT_KEY:
        KeyDown(e);
        break;
      case WEB_EVENT_MOVE:
        MovePointer(e);
        break;
      case WEB_EVENT_DOWN:
      case WEB_EVENT_UP: {
        MovePointer(e);
        const bool down = e.type == WEB_EVENT_DOWN;
        if (e.detail == WEB_BUTTON_LEFT) LeftButton(down);
        if (e.detail == WEB_BUTTON_RIGHT) MouseButton(MOUSE_RIGHT, down);
        break;
      }
      case WEB_EVENT_SCROLL_LOCK:
        SetKbdFlags(GetKbdFlags() ^ KBD_SCROLL_LOCK);
        break;
      default:
        break;
    }
  }

  void MovePointer(const WebEvent& e) {
    int x, y;
    WindowToScreen(ViewRect{e.viewX, e.viewY, e.viewW, e.viewH}, e.x, e.y, x, y);
    MouseMoveTo(x, y);
  }

  void LeftButton(bool down) {
    const PointerView p = ViewPointer();
    if (((p.buttons & MOUSE_LEFT_DOWN) != 0) == down) return;
    MouseButton(MOUSE_LEFT, down);
    buttonUnseen_ = true;
    buttonChangedAt_ = NowMs();
    queriesAtChange_ = MouseQueryCount();
    if (down) {
      pressAt_ = buttonChangedAt_;
      pressX_ = p.x;
      pressY_ = p.y;
      repeating_ = false;
    }
  }

  void KeyDown(const WebEvent& e) {
    const std::string_view code(e.code), key(e.key);
    if (IsScrollLockKey(code, key)) {
      SetKbdFlags(GetKbdFlags() ^ KBD_SCROLL_LOCK);
      return;
    }
    if (auto press = TranslateWebKey(code, key, e.detail)) {
      PushKey(press->key.character, press->key.scanCode, press->shiftKeys);
    }
  }

  std::vector<uint32_t> pixels_;
  bool graphics_ = false;
  bool dirty_ = true;
  double lastPresent_ = -NEVER;
  double lastYield_ = 0;
  uint64_t presentedGeneration_ = 0;
  bool presentedPointer_ = false;
  bool pointerSeen_ = false, pointerSettled_ = false;
  double pointerSeenAt_ = 0;
  int presentedX_ = -1, presentedY_ = -1;
  bool scrollLockShown_ = false;
  // Input reached the program at the last wait point.
  bool tookInput_ = false;
  double lastHeldPass_ = 0;
  // The last press of the left button, for the auto-repeat pause.
  double pressAt_ = 0;
  int pressX_ = 0, pressY_ = 0;
  bool repeating_ = false;
  // A left-button change the program has not looked at yet.
  bool buttonUnseen_ = false;
  double buttonChangedAt_ = 0;
  uint64_t queriesAtChange_ = 0;
};

}  // namespace

std::unique_ptr<Host> MakeWebHost() {
  return std::make_unique<WebHost>();
}

}  // namespace pc
