// The scripted host: input from a script, a virtual clock, screenshots and
// state dumps; carries each command out once the program has settled (the
// exact rule is in HeadlessHelpText).
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/host/headless/headless_script.h"
#include "platform/host/host_api.h"

namespace pc {

inline constexpr int HEADLESS_SETTLE_POLLS = 8;
inline constexpr unsigned HEADLESS_WAIT_STEP_MS = 10;
// A key left unread this many polls in a row means the program is waiting for
// time to pass (a double-click wait), not for input: from then on the clock
// runs, as a real player's would, until the key is read.
inline constexpr int HEADLESS_STALL_POLLS = 1000;
// A key still unread after this many more polls will never be read (the
// program waits for something else, such as a button release): the script
// is at fault, and the run ends instead of hanging.
inline constexpr int HEADLESS_STALL_LIMIT_POLLS = 100000;

struct HeadlessConfig {
  uint32_t clockStart = 0;  // hundredths since midnight
  // Where relative shot and state file names are resolved.
  std::string startDirectory = ".";
  // The text of a state file; without it, {"clock": n}.
  std::function<std::string()> state;
};

class HeadlessHost : public Host {
 public:
  HeadlessHost(std::vector<ScriptCommand> script, HeadlessConfig config);

  void Poll(PollKind kind) override;
  void PollResult(PollKind kind, bool found) override;
  uint32_t TimeOfDayHundredths() override;
  void Delay(unsigned ms) override;
  void GraphicsStarted() override {}
  void TextModeRestored() override {}

  size_t CommandsDone() const { return next_; }

 private:
  void CarryOut(const ScriptCommand& command);
  void WriteFile(const ScriptCommand& command, const std::string& path);
  std::string Resolve(const std::string& file) const;

  std::vector<ScriptCommand> script_;
  HeadlessConfig config_;
  size_t next_ = 0;
  int quietPolls_ = 0;
  int unreadPolls_ = 0;  // polls in a row that found a key waiting
  int lastKeyLine_ = 0;  // script line of the key given last
  uint64_t nowMs_;
  bool waiting_ = false;
  uint64_t waitUntilMs_ = 0;
  int clickButton_ = -1;  // a click's button, until a mouse poll has seen it
};

}  // namespace pc
