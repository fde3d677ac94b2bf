/*
 * Plays a script of keys, mouse actions, waits and dumps into a polling program, on a clock that
 * ignores real time. Poll drives it: it counts polls with no key waiting, steps through waits, and
 * passes the next command to CarryOut once the eighth such poll in a row arrives. PollResult,
 * called after Poll, completes a click by releasing its button. Poll, CarryOut and Delay advance
 * nowMs_, so time stands still for a program that neither polls nor delays.
 */
#include "platform/host/headless/headless_host.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <utility>

#include "platform/host/headless/headless_options.h"
#include "platform/host/headless/indexed_png.h"
#include "platform/host/host_api.h"

namespace pc {
namespace {

inline constexpr uint64_t MS_PER_DAY = 24ull * 3600 * 1000;

bool WriteText(const std::string& path, const std::string& text, std::string& error) {
  std::FILE* file = std::fopen(path.c_str(), "wb");
  if (!file) {
    error = "cannot write " + path + ": " + std::strerror(errno);
    return false;
  }
  bool ok = std::fwrite(text.data(), 1, text.size(), file) == text.size();
  // Buffered bytes may reach the disk only at the close, so a full disk can first show up here.
  if (std::fclose(file) != 0) ok = false;
  if (!ok) error = "cannot write " + path;
  return ok;
}

}  // namespace

HeadlessHost::HeadlessHost(std::vector<ScriptCommand> script, HeadlessConfig config)
    : script_(std::move(script)), config_(std::move(config)), nowMs_(config_.clockStart * 10ull) {}

void HeadlessHost::Poll(PollKind) {
  if (StopRequested()) Halt(StopExitCode());
  bool keyWaiting = !KeyBufferEmpty();
  unreadPolls_ = keyWaiting ? unreadPolls_ + 1 : 0;
  // A scripted wait moves the clock itself further down; without the waiting_ test a stalled poll
  // would count twice.
  if (unreadPolls_ > HEADLESS_STALL_POLLS && !waiting_) nowMs_ += HEADLESS_WAIT_STEP_MS;
  if (unreadPolls_ > HEADLESS_STALL_POLLS + HEADLESS_STALL_LIMIT_POLLS) {
    std::fprintf(stderr,
                 "bourse-headless: script line %d: the program never reads this key (it waits "
                 "for something else, such as a button release)\n",
                 lastKeyLine_);
    Halt(HEADLESS_EXIT_USAGE);
  }
  quietPolls_ = keyWaiting ? 0 : quietPolls_ + 1;
  if (waiting_) {
    // If Delay has already carried the clock past the end, the unsigned difference wraps to a huge
    // value, the step is a full 10 ms and the wait ends on this poll.
    nowMs_ += std::min<uint64_t>(HEADLESS_WAIT_STEP_MS, waitUntilMs_ - nowMs_);
    if (nowMs_ >= waitUntilMs_) {
      waiting_ = false;
      quietPolls_ = 0;
    }
    return;
  }
  if (keyWaiting || quietPolls_ < HEADLESS_SETTLE_POLLS) return;
  // Checked only after the settling polls, so the program still gets to react to the last command.
  if (next_ == script_.size()) Halt(0);
  quietPolls_ = 0;
  CarryOut(script_[next_++]);
}

void HeadlessHost::PollResult(PollKind kind, bool) {
  if (kind != PollKind::Mouse || clickButton_ < 0) return;
  MouseButton(std::exchange(clickButton_, -1), false);
  // The release counts as fresh input: the program must settle again before the next command.
  quietPolls_ = 0;
}

uint32_t HeadlessHost::TimeOfDayHundredths() {
  // Only the reported time wraps at midnight: 86400050 ms reads as 5, while nowMs_ runs on, so a
  // wait may cross midnight.
  return static_cast<uint32_t>(nowMs_ % MS_PER_DAY / 10);
}

void HeadlessHost::Delay(unsigned ms) {
  nowMs_ += ms;
}

void HeadlessHost::CarryOut(const ScriptCommand& c) {
  switch (c.op) {
    case ScriptOp::Key:
      PushKey(c.character, c.scanCode, c.shiftKeys);
      lastKeyLine_ = c.line;
      break;
    case ScriptOp::ScrollLock:
      SetKbdFlags(c.on ? GetKbdFlags() | KBD_SCROLL_LOCK : GetKbdFlags() & ~KBD_SCROLL_LOCK);
      break;
    case ScriptOp::Move:
      MouseMoveTo(c.x, c.y);
      break;
    case ScriptOp::Down:
    case ScriptOp::Up:
      MouseButton(c.button, c.op == ScriptOp::Down);
      break;
    case ScriptOp::Click:
      MouseMoveTo(c.x, c.y);
      MouseButton(c.button, true);
      clickButton_ = c.button;
      break;
    case ScriptOp::Wait:
      // The wait's first step is this poll's.
      waitUntilMs_ = nowMs_ + c.ms;
      // A wait of 25 ms takes 10 here, then 10 and 5 in the next two polls; one of 10 ms or less
      // ends at once.
      nowMs_ += std::min<uint64_t>(HEADLESS_WAIT_STEP_MS, c.ms);
      waiting_ = nowMs_ < waitUntilMs_;
      break;
    case ScriptOp::Shot:
    case ScriptOp::State:
      WriteFile(c, Resolve(c.file));
      break;
  }
}

void HeadlessHost::WriteFile(const ScriptCommand& c, const std::string& path) {
  std::string error;
  bool ok;
  if (c.op == ScriptOp::Shot) {
    std::vector<uint8_t> pixels(SCREEN_WIDTH * SCREEN_HEIGHT);
    RenderVisiblePage(pixels.data());
    ok = WriteIndexedPng(path, pixels.data(), SCREEN_WIDTH, SCREEN_HEIGHT, PaletteRgb().data(),
                         error);
  } else {
    std::string text = config_.state
                           ? config_.state()
                           : "{\"clock\": " + std::to_string(TimeOfDayHundredths()) + "}\n";
    ok = WriteText(path, text, error);
  }
  if (!ok) {
    std::fprintf(stderr, "bourse-headless: script line %d: %s\n", c.line, error.c_str());
    Halt(HEADLESS_EXIT_OUTPUT_FAILED);
  }
}

std::string HeadlessHost::Resolve(const std::string& file) const {
  if (file.empty() || file[0] == '/') return file;
  return config_.startDirectory + "/" + file;
}

}  // namespace pc
