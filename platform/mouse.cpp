/*
 * Models the mouse driver as one process-wide state with two sides. On the host's side,
 * MouseMoveTo and MouseButton record what happened, then call the program's handler and after it
 * the input observer. On the program's side, the queries read position and buttons, and take
 * counts and motion, which start again from zero once taken. A driver reset rebuilds the state, so
 * range, handler and cursor must be set again after it.
 */
#include "platform/mouse.h"

#include <algorithm>
#include <utility>

#include "platform/host_api.h"
#include "platform/host_calls.h"

namespace pc {
namespace {

inline constexpr int MOUSE_BUTTON_COUNT = 2;

// Service 0Ch event mask bits.
inline constexpr uint16_t MOUSE_EVENT_MOVE = 0x01;
inline constexpr uint16_t MOUSE_EVENT_LEFT_DOWN = 0x02;
inline constexpr uint16_t MOUSE_EVENT_LEFT_UP = 0x04;
inline constexpr uint16_t MOUSE_EVENT_RIGHT_DOWN = 0x08;
inline constexpr uint16_t MOUSE_EVENT_RIGHT_UP = 0x10;

struct ButtonCounter {
  int count = 0;
  int x = 0, y = 0;  // where the last one happened
};

// The defaults are the state after a reset: pointer at (320, 175), full-screen range, cursor
// hidden, no handler.
struct MouseState {
  bool present = false;
  bool cursorShown = false;
  int x = SCREEN_WIDTH / 2, y = SCREEN_HEIGHT / 2;
  int buttons = 0;
  int minX = 0, maxX = SCREEN_WIDTH - 1, minY = 0, maxY = SCREEN_HEIGHT - 1;
  int motionX = 0, motionY = 0;
  ButtonCounter presses[MOUSE_BUTTON_COUNT], releases[MOUSE_BUTTON_COUNT];
  uint16_t handlerMask = 0;
  MouseHandler handler = nullptr;
};

MouseState& Mouse() {
  static MouseState state;
  return state;
}

// Outside the driver's state: a reset must not run it backwards.
uint64_t queryCount = 0;

// The driver's reset: what service 0 leaves behind. Presence is the host's.
void ResetDriver() {
  // Assigning a fresh state would also clear `present`, so it is carried across.
  bool present = Mouse().present;
  Mouse() = MouseState{};
  Mouse().present = present;
}

// Callers update the state first, so the handler sees the new position and buttons. It gets only
// the events in its mask: with mask 0x06 a left press passes 0x02, and a move does not call it.
void Notify(uint16_t events) {
  MouseState& m = Mouse();
  if (m.handler && (events & m.handlerMask)) m.handler(events & m.handlerMask, m.buttons, m.x, m.y);
}

bool ValidButton(int button) {
  return button >= 0 && button < MOUSE_BUTTON_COUNT;
}

// Services 3, 5, 6 and 0Bh: counted, so that a host knows the program has
// looked.
template <typename Query>
void CountedQuery(Query query) {
  ++queryCount;
  query();
}

// Only the count restarts. The position stays, so a query with no new press returns count 0 and
// the place of the last one.
void TakeCounter(ButtonCounter& counter, int& count, int& x, int& y) {
  count = counter.count;
  x = counter.x;
  y = counter.y;
  counter.count = 0;
}

}  // namespace

uint16_t MouseReset(int* buttons) {
  if (buttons) *buttons = 0;
  if (!Mouse().present) return 0;
  ResetDriver();
  if (buttons) *buttons = MOUSE_BUTTON_COUNT;
  return MOUSE_PRESENT;
}

void MouseShowCursor() {
  Mouse().cursorShown = true;
}

void MouseHideCursor() {
  Mouse().cursorShown = false;
}

bool MouseCursorShown() {
  return Mouse().cursorShown;
}

void MouseGetState(int& x, int& y, int& buttons) {
  CountedQuery([&] {
    x = Mouse().x;
    y = Mouse().y;
    buttons = Mouse().buttons;
  });
}

void MouseGetPress(int button, int& count, int& x, int& y, int& buttons) {
  CountedQuery([&] {
    count = x = y = 0;
    if (ValidButton(button)) TakeCounter(Mouse().presses[button], count, x, y);
    buttons = Mouse().buttons;
  });
}

void MouseGetRelease(int button, int& count, int& x, int& y, int& buttons) {
  CountedQuery([&] {
    count = x = y = 0;
    if (ValidButton(button)) TakeCounter(Mouse().releases[button], count, x, y);
    buttons = Mouse().buttons;
  });
}

void MouseGetMotion(int& dx, int& dy) {
  CountedQuery([&] {
    dx = std::exchange(Mouse().motionX, 0);
    dy = std::exchange(Mouse().motionY, 0);
  });
}

void MouseSetRange(int minX, int maxX, int minY, int maxY) {
  MouseState& m = Mouse();
  // Bounds given in reverse are swapped, since std::clamp needs low <= high.
  m.minX = std::min(minX, maxX);
  m.maxX = std::max(minX, maxX);
  m.minY = std::min(minY, maxY);
  m.maxY = std::max(minY, maxY);
  // A pointer outside the new range is pulled in without counting motion or calling the handler.
  m.x = std::clamp(m.x, m.minX, m.maxX);
  m.y = std::clamp(m.y, m.minY, m.maxY);
}

void MouseSetEventHandler(uint16_t mask, MouseHandler handler) {
  Mouse().handlerMask = mask;
  Mouse().handler = handler;
}

void MouseSetPresent(bool present) {
  ResetDriver();
  Mouse().present = present;
}

bool MouseDriverPresent() {
  return Mouse().present;
}

void MouseMoveTo(int x, int y) {
  MouseState& m = Mouse();
  x = std::clamp(x, m.minX, m.maxX);
  y = std::clamp(y, m.minY, m.maxY);
  // Compared after clamping, so a push against the edge adds no motion and raises no event. From x
  // 635 a move to 700 stops at 639 and counts 4.
  if (x == m.x && y == m.y) return;
  m.motionX += x - m.x;
  m.motionY += y - m.y;
  m.x = x;
  m.y = y;
  Notify(MOUSE_EVENT_MOVE);
  if (InputObserver* o = CurrentInputObserver()) o->PointerMoved(x, y);
}

uint64_t MouseQueryCount() {
  return queryCount;
}

PointerView ViewPointer() {
  const MouseState& m = Mouse();
  return {m.x, m.y, m.buttons, m.present && m.cursorShown};
}

void MouseButton(int button, bool down) {
  if (!ValidButton(button)) return;
  MouseState& m = Mouse();
  int bit = button == MOUSE_LEFT ? MOUSE_LEFT_DOWN : MOUSE_RIGHT_DOWN;
  // A repeated state returns here, so the XOR below flips the bit the right way: with buttons 2, a
  // left press gives 3 and its release 2 again.
  if (((m.buttons & bit) != 0) == down) return;
  m.buttons ^= bit;
  ButtonCounter& counter = down ? m.presses[button] : m.releases[button];
  ++counter.count;
  counter.x = m.x;
  counter.y = m.y;
  static constexpr uint16_t EVENTS[2][2] = {{MOUSE_EVENT_LEFT_UP, MOUSE_EVENT_LEFT_DOWN},
                                            {MOUSE_EVENT_RIGHT_UP, MOUSE_EVENT_RIGHT_DOWN}};
  // `down` indexes as 0 or 1: the right button released picks EVENTS[1][0], 0x10.
  Notify(EVENTS[button][down]);
  if (InputObserver* o = CurrentInputObserver()) o->ButtonChanged(button, down);
}

}  // namespace pc
