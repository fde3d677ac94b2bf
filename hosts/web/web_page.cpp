/*
 * Carries the host's requests to the page's JavaScript objects, Bourse and Language, and brings
 * their answers back. Each public function wraps one embedded JavaScript body; pointers cross as
 * byte addresses in the WebAssembly heap, so struct layouts here and offsets there must agree. The
 * waiting bodies are EM_ASYNC_JS and suspend the program until a promise settles, while the others
 * return at once.
 */
#include "hosts/web/web_page.h"

#include <emscripten.h>

#include <cstddef>
#include <string>

#include "platform/host_api.h"

namespace host {
namespace {

// clang-format off
EM_JS(int, bourse_take_event, (WebEvent* out), {
  const e = Bourse.takeEvent();
  if (!e) return 0;
  const v = e.view || { x: 0, y: 0, w: 0, h: 0 };
  HEAP32.set([e.type, e.detail | 0, e.x | 0, e.y | 0, v.x, v.y, v.w, v.h], out >> 2);
  stringToUTF8(e.code || "", out + 32, 32);
  stringToUTF8(e.key || "", out + 64, 16);
  return 1;
});
EM_ASYNC_JS(void, bourse_wait, (double ms, int wakeOnEvent), {
  await Bourse.wait(ms, wakeOnEvent);
});
// `rgba` indexes the byte heap as it is, but `rects` has to be divided by 4 to index HEAP32: two
// rectangles at address 1024 are elements 256 up to 264. Both subarrays are views of the heap, not
// copies.
EM_JS(void, bourse_present, (const uint32_t* rgba, int bytes, const int* rects, int count,
                             int pointerShown), {
  Bourse.present(HEAPU8.subarray(rgba, rgba + bytes),
                 HEAP32.subarray(rects >> 2, (rects >> 2) + 4 * count), pointerShown);
});
EM_JS(void, bourse_show_graphics, (int on), {
  Bourse.showGraphics(on);
});
EM_JS(void, bourse_show_scroll_lock, (int on), {
  Bourse.showScrollLock(on);
});
EM_JS(void, bourse_show_wait_point, (const char* name), {
  Bourse.showWaitPoint(UTF8ToString(name));
});
EM_JS(void, bourse_show_status, (const char* utf8), {
  Bourse.showStatus(UTF8ToString(utf8));
});
EM_JS(void, bourse_ended, (int code), {
  Bourse.ended(code);
});
EM_ASYNC_JS(void, bourse_wait_for_new_game, (), {
  await Bourse.newGameAsked();
});
EM_JS(void, bourse_page_language, (char* out, int size), {
  stringToUTF8(Language.code, out, size);
});
// clang-format on

// The offsets bourse_take_event writes at.
static_assert(offsetof(WebEvent, viewX) == 16 && offsetof(WebEvent, code) == 32 &&
              sizeof WebEvent::code == 32 && offsetof(WebEvent, key) == 64 &&
              sizeof WebEvent::key == 16);

}  // namespace

// `out` is written only when an event was taken: eight ints in bytes 0 to 31, then the two
// strings. An event without a view gets a zero rectangle.
bool TakePageEvent(WebEvent& out) {
  return bourse_take_event(&out) != 0;
}

void WaitOnPage(double ms, bool wakeOnEvent) {
  bourse_wait(ms, wakeOnEvent);
}

// The rectangles go over as x, y, w, h ints, as they lie in memory.
static_assert(sizeof(ScreenRect) == 4 * sizeof(int));

void PresentOnPage(const uint32_t* rgba, const std::vector<ScreenRect>& changed,
                   bool pointerShown) {
  // The byte count comes from the screen's size, so `rgba` must hold a whole screen however little
  // has changed.
  bourse_present(rgba, pc::SCREEN_WIDTH * pc::SCREEN_HEIGHT * 4,
                 reinterpret_cast<const int*>(changed.data()), static_cast<int>(changed.size()),
                 pointerShown);
}

void ShowGraphicsOnPage(bool on) {
  bourse_show_graphics(on);
}

void ShowScrollLockOnPage(bool on) {
  bourse_show_scroll_lock(on);
}

void ShowWaitPointOnPage(const char* name) {
  bourse_show_wait_point(name);
}

void ShowStatusOnPage(const char* utf8) {
  bourse_show_status(utf8);
}

void ShowProgramEndOnPage(int code) {
  bourse_ended(code);
}

void WaitForNewGameOnPage() {
  bourse_wait_for_new_game();
}

std::string PageLanguage() {
  // The size passed counts the terminating zero, so at most 7 bytes of the code arrive.
  char code[8] = {};
  bourse_page_language(code, sizeof code);
  return code;
}

}  // namespace host
