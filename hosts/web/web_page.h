// What the web host asks of its page (page/host.js and page/screen.js):
// the input queue, the wait, the picture, the end. The only code of the host
// that calls JavaScript.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "hosts/view/screen_frame.h"

namespace host {

// One input event as the page queues it (page/input.js); web_page.cpp
// copies the page's event into it field by field.
struct WebEvent {
  int32_t type;                        // WEB_EVENT_*
  int32_t detail;                      // a key: WEB_* modifier bits; a button: 0 left, 2 right
  int32_t x, y;                        // the pointer, in canvas pixels
  int32_t viewX, viewY, viewW, viewH;  // where the picture is on the canvas
  char code[32];                       // KeyboardEvent.code, UTF-8, cut to fit
  char key[16];                        // KeyboardEvent.key
};
static_assert(sizeof(WebEvent) == 80);

inline constexpr int32_t WEB_EVENT_KEY = 1;
inline constexpr int32_t WEB_EVENT_MOVE = 2;
inline constexpr int32_t WEB_EVENT_DOWN = 3;
inline constexpr int32_t WEB_EVENT_UP = 4;
inline constexpr int32_t WEB_EVENT_SCROLL_LOCK = 5;  // the page's Scroll Lock button
inline constexpr int32_t WEB_BUTTON_LEFT = 0;
inline constexpr int32_t WEB_BUTTON_RIGHT = 2;

// The oldest queued event into `out`; false when the queue is empty.
bool TakePageEvent(WebEvent& out);
// Yields to the browser until `ms` have passed (a negative `ms`: no time
// limit), or sooner at the next event when `wakeOnEvent`. The program's
// stack is kept meanwhile (Asyncify).
void WaitOnPage(double ms, bool wakeOnEvent);
// The composed picture: SCREEN_WIDTH * SCREEN_HEIGHT RGBA pixels, of which
// only the `changed` rectangles go to the page's canvas; drawn at the
// browser's next frame. `pointerShown`: the browser's own cursor hides over
// the canvas.
void PresentOnPage(const uint32_t* rgba, const std::vector<ScreenRect>& changed, bool pointerShown);
// The canvas shown (graphics mode) or taken away (text mode).
void ShowGraphicsOnPage(bool on);
// The page's Scroll Lock button lit or not.
void ShowScrollLockOnPage(bool on);
// The loop the program waits in now (pc::WaitPointInfo::name): the page
// turns a tap into the title's key and offers the answers to a question.
void ShowWaitPointOnPage(const char* name);
// The program's status line (pc::StatusLine), for the page's live region and
// its end screen.
void ShowStatusOnPage(const char* utf8);
// The program ended with `code`: 0 shows the end screen with the last status
// line, any other code the error screen with the text it wrote.
void ShowProgramEndOnPage(int code);
// Returns when the player asks for a new game on the end screen (the program
// starts again inside the page, without the network).
void WaitForNewGameOnPage();
// The code of the language the page plays in ("ru", "en": page/texts.js).
std::string PageLanguage();

}  // namespace host
