// What a windowed host does at a wait point, the same in each: which events
// reach the program now and which wait behind a button change it has not
// looked at, whether the program rests and until when, how the passes of a
// held button are paced, when a changed frame or the pointer's visibility is
// due on the screen. The host supplies only its primitives: its clock, its
// waits, its events and its present.
#pragma once

#include <cstdint>
#include <deque>

#include "platform/host_api.h"

namespace host {

// No time limit, as a wake-up time.
inline constexpr uint64_t NEVER_US = UINT64_MAX;

// The primitives a host gives its pacer. Times are microseconds of the
// host's steady clock (NowUs).
class PacerHost {
 public:
  virtual uint64_t NowUs() = 0;
  // The time of day in hundredths, as TimeOfDayHundredths counts: a loop's
  // deadline comes in it.
  virtual uint32_t TimeOfDay() = 0;
  // Sleeps until `wakeUs` (NEVER_US: no limit) or until an event may have
  // come, whichever is first. A stop signal may end it early.
  virtual void WaitForEvents(uint64_t wakeUs) = 0;
  // Sleeps until `wakeUs`, whatever comes meanwhile.
  virtual void SleepUntil(uint64_t wakeUs) = 0;
  // There is a picture to present to (a window, a canvas).
  virtual bool CanPresent() = 0;
  // Shows the visible page, with the program's pointer at (x, y) when
  // `pointerShown`.
  virtual void Present(bool pointerShown, int x, int y) = 0;

 protected:
  ~PacerHost() = default;
};

// A host's events, of its own type.
template <class Event>
class EventHost : public PacerHost {
 public:
  // The oldest event not taken yet; false when there is none.
  virtual bool NextEvent(Event& out) = 0;
  // Hands `e` to the program (the keyboard buffer, the pointer, the
  // buttons). May Halt.
  virtual void Deliver(const Event& e) = 0;

 protected:
  ~EventHost() = default;
};

// The decisions, apart from the event type (Pacer below adds it).
class PacerBase {
 public:
  // Host::AtWaitPoint: takes the events in; the program then runs on while
  // it has input to handle, while the pass after an input has not run yet
  // and while its passes change the picture (true). Otherwise it rests here
  // until input reaches it or the loop's deadline passes (false). May Halt.
  bool AtWaitPoint(const pc::WaitPointInfo& at);
  // Host::Delay: lets `ms` pass without taking events; a frame that falls
  // due meanwhile is shown.
  void Delay(unsigned ms);
  // The whole picture goes to the screen again at the next present (a new
  // window, a new size, lost textures).
  void Redraw() { redraw_ = true; }
  // The shortest time between two presents of changed frames.
  void SetFrameInterval(uint64_t us) { frameIntervalUs_ = us; }
  // Whether the host draws the pointer into the picture (the default), so
  // that a move of it is a change to present; one that shows it by other
  // means (a hardware cursor) presents only a change of its visibility.
  void SetPointerInPicture(bool inPicture) { pointerInPicture_ = inPicture; }

 protected:
  explicit PacerBase(PacerHost& host) : host_(host) {}
  ~PacerBase() = default;

  // Every event whose turn has come; true when any reached the program.
  virtual bool TakeEvents() = 0;
  virtual bool HoldsEvents() const = 0;
  // A button change the program has not looked at yet: the events behind it
  // wait.
  bool ButtonUnseen();
  // After an event reached the program: notes a change of either button
  // from `before`.
  void Delivered(const pc::PointerView& before);

 private:
  uint64_t HeldEventsDueAt() const;
  bool AwaitInput(uint64_t untilUs);
  bool Rest(const pc::WaitPointInfo& at);
  bool PaceHeldPass();
  bool PointerToPresent();
  bool Changed();
  uint64_t FrameDueAt();
  void PresentIfDue();

  PacerHost& host_;
  uint64_t frameIntervalUs_ = 1000000 / 60;
  uint64_t nextPresentAt_ = 0;
  bool redraw_ = true;
  bool pointerInPicture_ = true;
  uint64_t presentedGeneration_ = 0;
  bool presentedPointer_ = false;
  int presentedX_ = -1, presentedY_ = -1;
  bool pointerSeen_ = false, pointerSettled_ = false;
  uint64_t pointerSeenAt_ = 0;
  // Input reached the program at the last wait point.
  bool tookInput_ = false;
  uint64_t lastHeldPass_ = 0;
  // The last press of the left button, for the auto-repeat pause.
  uint64_t pressAt_ = 0;
  int pressX_ = 0, pressY_ = 0;
  bool repeating_ = false;
  bool buttonUnseen_ = false;
  uint64_t buttonChangedAt_ = 0;
  uint64_t queriesAtChange_ = 0;
};

// A host's pacer, holding the host's events while they wait.
template <class Event>
class Pacer final : public PacerBase {
 public:
  explicit Pacer(EventHost<Event>& host) : PacerBase(host), host_(host) {}

 private:
  // The held events whose turn has come, then every new one. The host's
  // queue is always emptied, so that nothing is left waiting behind a sleep.
  bool TakeEvents() override {
    bool took = false;
    while (!held_.empty() && !ButtonUnseen()) {
      const Event e = held_.front();
      held_.pop_front();
      Hand(e);
      took = true;
    }
    Event e;
    while (host_.NextEvent(e)) {
      if (ButtonUnseen() || !held_.empty()) {
        held_.push_back(e);
      } else {
        Hand(e);
        took = true;
      }
    }
    return took;
  }

  bool HoldsEvents() const override { return !held_.empty(); }

  void Hand(const Event& e) {
    const pc::PointerView before = pc::ViewPointer();
    host_.Deliver(e);
    Delivered(before);
  }

  EventHost<Event>& host_;
  std::deque<Event> held_;
};

}  // namespace host
