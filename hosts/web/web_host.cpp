#include "hosts/web/web_host.h"

#include <emscripten.h>

#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "hosts/view/pacer.h"
#include "hosts/view/screen_frame.h"
#include "hosts/view/view_rect.h"
#include "hosts/web/web_keys.h"
#include "hosts/web/web_page.h"
#include "platform/host_api.h"

namespace host {
namespace {

// A changed picture goes to the page at most this often; the page draws it
// at the browser's next frame.
inline constexpr uint64_t FRAME_INTERVAL_US = 1000000 / 60;
// Passes that run on without resting still give the browser its turn this
// often, so the page keeps drawing and taking input.
inline constexpr uint64_t BUSY_YIELD_US = 50000;

// The page's waits count in milliseconds.
double MsUntil(uint64_t wakeUs, uint64_t nowUs) {
  return wakeUs > nowUs ? static_cast<double>(wakeUs - nowUs) / 1000 : 0;
}

class WebHost : public pc::Host, private EventHost<WebEvent> {
 public:
  WebHost() { pacer_.SetFrameInterval(FRAME_INTERVAL_US); }

  void AtWaitPoint(const pc::WaitPointInfo& at) override {
    TellPage(at.name);
    if (pacer_.AtWaitPoint(at) && NowUs() - lastYield_ >= BUSY_YIELD_US) Yield(0, false);
  }

  uint32_t TimeOfDayHundredths() override { return pc::LocalTimeOfDayHundredths(); }

  void Delay(unsigned ms) override { pacer_.Delay(ms); }

  void GraphicsStarted() override {
    graphics_ = true;
    frame_.Invalidate();
    pacer_.Redraw();
    ShowGraphicsOnPage(true);
  }

  void TextModeRestored() override {
    graphics_ = false;
    ShowGraphicsOnPage(false);
  }

 private:
  // The page's clock (performance.now()).
  uint64_t NowUs() override { return static_cast<uint64_t>(emscripten_get_now() * 1000); }

  uint32_t TimeOfDay() override { return pc::LocalTimeOfDayHundredths(); }

  void WaitForEvents(uint64_t wakeUs) override {
    Yield(wakeUs == NEVER_US ? -1 : MsUntil(wakeUs, NowUs()), true);
  }

  void SleepUntil(uint64_t wakeUs) override { Yield(MsUntil(wakeUs, NowUs()), false); }

  void Yield(double ms, bool wakeOnEvent) {
    WaitOnPage(ms, wakeOnEvent);
    lastYield_ = NowUs();
  }

  bool CanPresent() override { return graphics_; }

  void Present(bool pointerShown, int x, int y) override {
    // Only what changed goes over to the page's canvas.
    PresentOnPage(frame_.pixels(), frame_.Update(pointerShown, x, y), pointerShown);
  }

  // The page's queue is empty: its Scroll Lock button catches up with the
  // flag, which keys and the program both change.
  bool NextEvent(WebEvent& out) override {
    if (TakePageEvent(out)) return true;
    ShowScrollLock();
    return false;
  }

  // The page offers what the loop waits for (a tap for the title's key, the
  // answers to a question) and reads the program's status line aloud; both
  // go over only when they change.
  void TellPage(const char* waitPoint) {
    if (std::strcmp(waitPoint, waitPointShown_.c_str()) != 0) {
      waitPointShown_ = waitPoint;
      ShowWaitPointOnPage(waitPoint);
    }
    if (pc::StatusLine() != statusShown_) {
      statusShown_ = pc::StatusLine();
      ShowStatusOnPage(statusShown_.c_str());
    }
  }

  void ShowScrollLock() {
    const bool on = (pc::GetKbdFlags() & pc::KBD_SCROLL_LOCK) != 0;
    if (on == scrollLockShown_) return;
    scrollLockShown_ = on;
    ShowScrollLockOnPage(on);
  }

  void Deliver(const WebEvent& e) override {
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
        if (e.detail == WEB_BUTTON_LEFT) pc::MouseButton(pc::MOUSE_LEFT, down);
        if (e.detail == WEB_BUTTON_RIGHT) pc::MouseButton(pc::MOUSE_RIGHT, down);
        break;
      }
      case WEB_EVENT_SCROLL_LOCK:
        pc::SetKbdFlags(pc::GetKbdFlags() ^ pc::KBD_SCROLL_LOCK);
        break;
      default:
        break;
    }
  }

  void MovePointer(const WebEvent& e) {
    int x, y;
    WindowToScreen(ViewRect{e.viewX, e.viewY, e.viewW, e.viewH}, e.x, e.y, x, y);
    pc::MouseMoveTo(x, y);
  }

  void KeyDown(const WebEvent& e) {
    const std::string_view code(e.code), key(e.key);
    if (IsScrollLockKey(code, key)) {
      pc::SetKbdFlags(pc::GetKbdFlags() ^ pc::KBD_SCROLL_LOCK);
      return;
    }
    if (auto press = TranslateWebKey(code, key, e.detail)) {
      pc::PushKey(press->key.character, press->key.scanCode, press->shiftKeys);
    }
  }

  ScreenFrame frame_{PixelLayout::Abgr};
  bool graphics_ = false;
  uint64_t lastYield_ = 0;
  bool scrollLockShown_ = false;
  std::string waitPointShown_;
  std::string statusShown_;
  Pacer<WebEvent> pacer_{*this};
};

}  // namespace

std::unique_ptr<pc::Host> MakeWebHost() {
  return std::make_unique<WebHost>();
}

}  // namespace host
