/*
 * Turns the journal's clock into real waits in the window. shown_ holds the journal time already
 * played; AtWaitPoint waits for the difference up to the next clock value, and Delay moves shown_
 * on by what it covers. Both wait through ReplayView, which also returns the watcher's keys, and
 * these change the speed, pause, step or stop.
 */
#include "hosts/journal/replay_view.h"

#include <algorithm>
#include <utility>

namespace host {
namespace {

inline constexpr uint32_t HUNDREDTHS_PER_DAY = 24u * 360000u;
inline constexpr uint64_t US_PER_HUNDREDTH = 10000;

// Hundredths from `from` on to `to`; a clock set back counts as no time.
uint32_t Since(uint32_t from, uint32_t to) {
  // Works across midnight: from 8639900 to 100 gives 200. From 500 to 400 gives 8639900, over half
  // a day, and so 0.
  const uint32_t ahead = (to + HUNDREDTHS_PER_DAY - from % HUNDREDTHS_PER_DAY) % HUNDREDTHS_PER_DAY;
  return ahead > HUNDREDTHS_PER_DAY / 2 ? 0 : ahead;
}

}  // namespace

WatchPace::WatchPace(ReplayView& view, std::string name) : view_(view), name_(std::move(name)) {}

void WatchPace::Caption() {
  std::string text = "replay of " + name_;
  if (speed_ > 1) text += ", x" + std::to_string(speed_);
  if (paused_) text += ", paused (Space goes on, Right steps)";
  view_.CaptionReplay(text);
}

void WatchPace::Take(ReplayKey key) {
  switch (key) {
    case ReplayKey::NoKey:
      return;
    case ReplayKey::Pause:
      paused_ = !paused_;
      break;
    case ReplayKey::Step:
      paused_ = true;
      break;
    case ReplayKey::Faster:
      speed_ = std::min(speed_ * 2, REPLAY_FASTEST);
      break;
    case ReplayKey::Slower:
      speed_ = std::max(speed_ / 2, 1);
      break;
    case ReplayKey::Stop:
      Stop();
  }
  Caption();
}

void WatchPace::Stop() {
  stopped_ = true;
  pc::Halt(0);
}

void WatchPace::Paused() {
  while (paused_) {
    const ReplayKey key = view_.ShowReplay(REPLAY_NO_LIMIT_US);
    if (key == ReplayKey::Step) {
      paused_ = false;
      stepping_ = true;
      Caption();
      return;
    }
    Take(key);
  }
}

void WatchPace::Wait(uint32_t hundredths) {
  // A pause of 500 is cut to 300, which at speed 4 lasts 750000 us. A key ends the wait early and
  // the remainder is dropped.
  const uint64_t us = std::min(hundredths, REPLAY_LONGEST_PAUSE_HUNDREDTHS) * US_PER_HUNDREDTH /
                      static_cast<uint64_t>(speed_);
  const ReplayKey key = view_.ShowReplay(view_.ReplayNowUs() + us);
  Take(key);
  if (paused_) Paused();
}

void WatchPace::AtWaitPoint(uint32_t untilClock, bool inputFollows) {
  if (!started_) {
    started_ = true;
    shown_ = untilClock;
    Caption();
  }
  // A step runs without waiting up to the next wait point that has input, and pauses before that
  // input is handed over.
  if (stepping_) {
    if (!inputFollows) {
      shown_ = untilClock;
      return;
    }
    stepping_ = false;
    paused_ = true;
    Caption();
  }
  if (paused_) Paused();
  if (stepping_) return;
  Wait(Since(shown_, untilClock));
  shown_ = untilClock;
}

void WatchPace::Delay(unsigned ms) {
  const uint32_t hundredths = ms / 10;
  if (!stepping_) Wait(hundredths);
  // Counted as shown, so the next wait point does not wait for it again: after Delay(500), a clock
  // 80 further on leaves 30.
  shown_ = (shown_ + hundredths) % HUNDREDTHS_PER_DAY;
}

void WatchPace::Ended() {
  view_.CaptionReplay("replay of " + name_ + ", at its end (Esc closes)");
  for (;;) {
    if (view_.ShowReplay(REPLAY_NO_LIMIT_US) == ReplayKey::Stop) Stop();
  }
}

}  // namespace host
