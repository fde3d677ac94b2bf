// The scripted host: input from a script, a virtual clock, screenshots and
// state dumps; carries each command out at a wait point once the program has
// settled (the exact rule is in bourse-headless --help,
// app/headless_options.cpp).
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "hosts/headless/headless_exit_codes.h"
#include "hosts/headless/headless_script.h"
#include "platform/host_api.h"

namespace host {

// Wait points since the last input before the next command: the pass that
// handles the input, the idle pass after it, and one to spare.
inline constexpr int HEADLESS_SETTLE_WAIT_POINTS = 3;
// The clock's step per wait point while a `wait` lasts.
inline constexpr unsigned HEADLESS_WAIT_STEP_MS = 10;
// A key still unread after this many wait points in a row will never be read
// (the program waits for something else, such as a button release): the
// script is at fault, and the run ends instead of hanging.
inline constexpr int HEADLESS_STALL_WAIT_POINTS = 1000;

struct HeadlessConfig {
  uint32_t clockStart = 0;  // hundredths since midnight
  // Where relative shot and state file names are resolved.
  std::string startDirectory = ".";
  // The text of a state file; without it, {"clock": n}.
  std::function<std::string()> state;
};

class HeadlessHost : public pc::Host {
 public:
  HeadlessHost(std::vector<ScriptCommand> script, HeadlessConfig config);

  void AtWaitPoint(const pc::WaitPointInfo& at) override;
  uint32_t TimeOfDayHundredths() override;
  void Delay(unsigned ms) override;
  void GraphicsStarted() override {}
  void TextModeRestored() override {}

  size_t CommandsDone() const { return next_; }

 private:
  void CarryOut(const ScriptCommand& command);
  void ReleaseClick();
  void MoveClockTo(uint32_t hundredths);
  void WriteFile(const ScriptCommand& command, const std::string& path);
  std::string Resolve(const std::string& file) const;

  std::vector<ScriptCommand> script_;
  HeadlessConfig config_;
  size_t next_ = 0;
  int quiet_ = 0;        // wait points since the last input or command
  int unread_ = 0;       // wait points in a row with a key waiting
  int lastKeyLine_ = 0;  // script line of the key given last
  uint64_t nowMs_;
  bool waiting_ = false;
  uint64_t waitUntilMs_ = 0;
  int clickButton_ = -1;  // a click's button, until a mouse query has seen it
  uint64_t clickQueries_ = 0;
};

}  // namespace host
