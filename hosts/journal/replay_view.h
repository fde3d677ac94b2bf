// A journal's replay shown in a window as it was played (bourse --replay):
// what the window offers it (ReplayView), and the pace it keeps, with the
// watcher's keys to pause, go faster or slower, step and stop.
#pragma once

#include <cstdint>
#include <string>

#include "hosts/journal/journal_player.h"
#include "platform/host_api.h"

namespace host {

enum class ReplayKey : uint8_t { NoKey, Pause, Faster, Slower, Step, Stop };

inline constexpr uint64_t REPLAY_NO_LIMIT_US = UINT64_MAX;
// A pause of the player's longer than this is shown this long (at speed 1).
inline constexpr uint32_t REPLAY_LONGEST_PAUSE_HUNDREDTHS = 300;
inline constexpr int REPLAY_FASTEST = 64;

// What a window gives a replay: its clock, and a wait that shows the
// picture meanwhile and takes the watcher's keys instead of the program.
class ReplayView {
 public:
  virtual uint64_t ReplayNowUs() = 0;
  // Shows the picture where it changed and waits until `untilUs` (of
  // ReplayNowUs; REPLAY_NO_LIMIT_US: no limit) or the watcher's next key,
  // which it returns (NoKey when the time came). Closing the window is Stop.
  virtual ReplayKey ShowReplay(uint64_t untilUs) = 0;
  // What the window's title says of the replay.
  virtual void CaptionReplay(const std::string& text) = 0;

 protected:
  ~ReplayView() = default;
};

// The pace of a replay in `view`: each pause of the player's as long as it
// was (at most REPLAY_LONGEST_PAUSE_HUNDREDTHS), divided by the speed.
// Space pauses and goes on, + and - double and halve the speed, a step
// (while paused) hands over the next input and pauses again, Esc ends the
// program.
class WatchPace final : public ReplayPace {
 public:
  WatchPace(ReplayView& view, std::string name);

  void AtWaitPoint(uint32_t untilClock, bool inputFollows) override;
  void Delay(unsigned ms) override;
  // The journal is over: the picture stays until Esc or the window closes.
  [[noreturn]] void Ended();
  // The watcher ended the replay before the journal's end.
  bool Stopped() const { return stopped_; }

 private:
  void Wait(uint32_t hundredths);
  void Paused();
  void Take(ReplayKey key);
  void Caption();
  [[noreturn]] void Stop();

  ReplayView& view_;
  std::string name_;
  int speed_ = 1;
  bool paused_ = false;
  bool stepping_ = false;
  bool started_ = false;
  bool stopped_ = false;
  uint32_t shown_ = 0;  // the journal's time shown so far
};

// The host after a replay shown in a window: the picture stays (WatchPace's
// Ended); the clock is `live`'s.
class WatchEnd final : public pc::Host {
 public:
  WatchEnd(pc::Host& live, WatchPace& pace) : live_(live), pace_(pace) {}
  void AtWaitPoint(const pc::WaitPointInfo&) override { pace_.Ended(); }
  uint32_t TimeOfDayHundredths() override { return live_.TimeOfDayHundredths(); }
  void Delay(unsigned) override {}
  void GraphicsStarted() override { live_.GraphicsStarted(); }
  void TextModeRestored() override { live_.TextModeRestored(); }

 private:
  pc::Host& live_;
  WatchPace& pace_;
};

}  // namespace host
