#include "hosts/view/pacer.h"

#include <algorithm>

#include "hosts/view/pacing.h"

namespace host {
namespace {

inline constexpr uint64_t US_PER_MS = 1000;
inline constexpr uint64_t US_PER_HUNDREDTH = 10000;
inline constexpr uint64_t HELD_PASS_US = HELD_PASS_MS * US_PER_MS;
inline constexpr uint64_t REPEAT_DELAY_US = REPEAT_DELAY_MS * US_PER_MS;
inline constexpr uint64_t UNSEEN_LIMIT_US = UNSEEN_LIMIT_MS * US_PER_MS;
inline constexpr uint64_t POINTER_SETTLE_US = POINTER_SETTLE_MS * US_PER_MS;

bool LeftHeld() {
  return (pc::ViewPointer().buttons & pc::MOUSE_LEFT_DOWN) != 0;
}

void HaltOnStop() {
  if (pc::StopRequested()) pc::Halt(pc::StopExitCode());
}

}  // namespace

bool PacerBase::AtWaitPoint(const pc::WaitPointInfo& at) {
  HaltOnStop();
  const bool heldBefore = LeftHeld();
  const bool tookBefore = tookInput_;
  tookInput_ = TakeEvents();
  if (at.pictureChanged && heldBefore && LeftHeld()) tookInput_ = PaceHeldPass() || tookInput_;
  PresentIfDue();
  if (tookInput_ || tookBefore || at.pictureChanged || !pc::KeyBufferEmpty()) return true;
  tookInput_ = Rest(at);
  return false;
}

void PacerBase::Delay(unsigned ms) {
  const uint64_t end = host_.NowUs() + ms * US_PER_MS;
  for (;;) {
    HaltOnStop();
    PresentIfDue();
    const uint64_t now = host_.NowUs();
    if (now >= end) return;
    host_.SleepUntil(std::min(end, std::max(FrameDueAt(), now + US_PER_MS)));
  }
}

// The program samples the button state once a pass, so a click shorter
// than a pass would go unseen: after a change of either button every later
// event waits until a mouse query has looked, or until UNSEEN_LIMIT_MS has
// passed for loops that read only keys.
bool PacerBase::ButtonUnseen() {
  if (buttonUnseen_ && (pc::MouseQueryCount() != queriesAtChange_ ||
                        host_.NowUs() - buttonChangedAt_ >= UNSEEN_LIMIT_US)) {
    buttonUnseen_ = false;
  }
  return buttonUnseen_;
}

void PacerBase::Delivered(const pc::PointerView& before) {
  const pc::PointerView p = pc::ViewPointer();
  constexpr int BUTTONS = pc::MOUSE_LEFT_DOWN | pc::MOUSE_RIGHT_DOWN;
  if ((p.buttons & BUTTONS) == (before.buttons & BUTTONS)) return;
  buttonUnseen_ = true;
  buttonChangedAt_ = host_.NowUs();
  queriesAtChange_ = pc::MouseQueryCount();
  const bool leftPressed = (p.buttons & ~before.buttons & pc::MOUSE_LEFT_DOWN) != 0;
  if (leftPressed) {
    pressAt_ = buttonChangedAt_;
    pressX_ = p.x;
    pressY_ = p.y;
    repeating_ = false;
  }
}

// When held events get their turn without a mouse query.
uint64_t PacerBase::HeldEventsDueAt() const {
  return HoldsEvents() && buttonUnseen_ ? buttonChangedAt_ + UNSEEN_LIMIT_US : NEVER_US;
}

// Sleeps until an event or `untilUs`, waking for a frame that falls due and
// for held events; takes every event there is and presents. True when input
// reached the program.
bool PacerBase::AwaitInput(uint64_t untilUs) {
  PresentIfDue();
  if (TakeEvents()) return true;
  host_.WaitForEvents(std::min({untilUs, FrameDueAt(), HeldEventsDueAt()}));
  const bool took = TakeEvents();
  PresentIfDue();
  return took;
}

// The program rests: sleeps until input reaches it (true) or the loop's
// deadline passes. No timer runs otherwise.
bool PacerBase::Rest(const pc::WaitPointInfo& at) {
  // A deadline already passed (within the last half day) is now.
  const uint64_t deadline =
      at.timed ? host_.NowUs() + HundredthsUntil(at.deadline, host_.TimeOfDay()) * US_PER_HUNDREDTH
               : NEVER_US;
  for (;;) {
    HaltOnStop();
    if (host_.NowUs() >= deadline) return false;
    if (AwaitInput(deadline)) return true;
  }
}

// A pass with the left button held changed the picture: the next one's turn
// comes HELD_PASS_MS after the last, the first repeat REPEAT_DELAY_MS after
// the press. Ends early when the button goes up, so the next pass sees the
// release; the first repeat also when the pointer leaves the place of the
// press, so drags do not stall. True when input reached the program
// meanwhile.
bool PacerBase::PaceHeldPass() {
  uint64_t due = lastHeldPass_ + HELD_PASS_US;
  const bool firstRepeat = !repeating_;
  if (firstRepeat) {
    repeating_ = true;
    due = std::max(due, pressAt_ + REPEAT_DELAY_US);
  }
  bool took = false;
  for (;;) {
    HaltOnStop();
    const pc::PointerView p = pc::ViewPointer();
    if (!(p.buttons & pc::MOUSE_LEFT_DOWN)) break;
    if (firstRepeat && (p.x != pressX_ || p.y != pressY_)) break;
    if (host_.NowUs() >= due) break;
    took = AwaitInput(due) || took;
  }
  lastHeldPass_ = host_.NowUs();
  return took;
}

// The program hides the pointer around every drawing step and every pass
// with input, so while a button is held it is hidden as often as shown. A
// change of its visibility is presented once it has held for
// POINTER_SETTLE_MS; otherwise the pointer would flicker and every frame
// would be drawn for it.
bool PacerBase::PointerToPresent() {
  const bool shown = pc::ViewPointer().shown;
  const uint64_t now = host_.NowUs();
  if (shown != pointerSeen_) {
    pointerSeen_ = shown;
    pointerSeenAt_ = now;
  }
  if (shown != pointerSettled_ && now - pointerSeenAt_ >= POINTER_SETTLE_US) {
    pointerSettled_ = shown;
  }
  return pointerSettled_;
}

bool PacerBase::Changed() {
  const bool pointer = PointerToPresent();
  const pc::PointerView p = pc::ViewPointer();
  return redraw_ || pc::FrameGeneration() != presentedGeneration_ || pointer != presentedPointer_ ||
         (pointer && pointerInPicture_ && (p.x != presentedX_ || p.y != presentedY_));
}

// When the next present is due: a changed frame once per frame interval, a
// change of the pointer's visibility once it has settled; NEVER_US when
// nothing waits to be shown.
uint64_t PacerBase::FrameDueAt() {
  if (!host_.CanPresent()) return NEVER_US;
  if (!Changed()) {
    return pointerSeen_ == pointerSettled_ ? NEVER_US : pointerSeenAt_ + POINTER_SETTLE_US;
  }
  return nextPresentAt_;
}

void PacerBase::PresentIfDue() {
  if (!host_.CanPresent() || !Changed()) return;
  const uint64_t now = host_.NowUs();
  if (now < nextPresentAt_) return;
  nextPresentAt_ = now + frameIntervalUs_;
  presentedGeneration_ = pc::FrameGeneration();
  presentedPointer_ = PointerToPresent();
  const pc::PointerView p = pc::ViewPointer();
  presentedX_ = p.x;
  presentedY_ = p.y;
  redraw_ = false;
  host_.Present(presentedPointer_, presentedX_, presentedY_);
}

}  // namespace host
