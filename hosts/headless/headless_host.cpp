#include "hosts/headless/headless_host.h"

#include <algorithm>
#include <cstdio>
#include <utility>

#include "hosts/headless/indexed_png.h"
#include "hosts/headless/output_file.h"
#include "platform/host_api.h"

namespace host {
namespace {

inline constexpr uint64_t MS_PER_DAY = 24ull * 3600 * 1000;

}  // namespace

HeadlessHost::HeadlessHost(std::vector<ScriptCommand> script, HeadlessConfig config)
    : script_(std::move(script)), config_(std::move(config)), nowMs_(config_.clockStart * 10ull) {}

void HeadlessHost::AtWaitPoint(const pc::WaitPointInfo& at) {
  if (pc::StopRequested()) pc::Halt(pc::StopExitCode());
  ++quiet_;
  if (clickButton_ >= 0 && pc::MouseQueryCount() != clickQueries_) {
    ReleaseClick();
    quiet_ = 0;
  }
  const bool keyWaiting = !pc::KeyBufferEmpty();
  unread_ = keyWaiting ? unread_ + 1 : 0;
  if (unread_ > HEADLESS_STALL_WAIT_POINTS) {
    std::fprintf(stderr,
                 "bourse-headless: script line %d: the program never reads this key (it waits "
                 "for something else, such as a button release)\n",
                 lastKeyLine_);
    pc::Halt(HEADLESS_EXIT_BAD_SCRIPT);
  }
  if (keyWaiting) quiet_ = 0;
  if (waiting_) {
    nowMs_ += std::min<uint64_t>(HEADLESS_WAIT_STEP_MS, waitUntilMs_ - nowMs_);
    if (nowMs_ >= waitUntilMs_) {
      waiting_ = false;
      quiet_ = 0;
    }
    return;
  }
  // A loop that ends by itself gets its time, once the program has settled
  // in it or a key waits that it cannot take.
  if (at.timed && (keyWaiting || quiet_ >= HEADLESS_SETTLE_WAIT_POINTS)) {
    MoveClockTo(at.deadline);
    quiet_ = 0;
    return;
  }
  if (keyWaiting || quiet_ < HEADLESS_SETTLE_WAIT_POINTS) return;
  if (next_ == script_.size()) pc::Halt(0);
  quiet_ = 0;
  CarryOut(script_[next_++]);
}

void HeadlessHost::ReleaseClick() {
  pc::MouseButton(std::exchange(clickButton_, -1), false);
}

// Forward to the next time the clock reads `hundredths`; a time already
// passed (within the last half day) leaves the clock as it is.
void HeadlessHost::MoveClockTo(uint32_t hundredths) {
  const uint64_t day = MS_PER_DAY / 10;
  const uint64_t ahead = (hundredths % day + day - TimeOfDayHundredths()) % day;
  if (ahead == 0 || ahead > day / 2) return;
  nowMs_ = nowMs_ / 10 * 10 + ahead * 10;
}

uint32_t HeadlessHost::TimeOfDayHundredths() {
  return static_cast<uint32_t>(nowMs_ % MS_PER_DAY / 10);
}

void HeadlessHost::Delay(unsigned ms) {
  nowMs_ += ms;
}

void HeadlessHost::CarryOut(const ScriptCommand& c) {
  // A click no mouse query saw comes up now, so that no button stays held.
  if (clickButton_ >= 0) ReleaseClick();
  switch (c.op) {
    case ScriptOp::Key:
      pc::PushKey(c.character, c.scanCode, c.shiftKeys);
      lastKeyLine_ = c.line;
      break;
    case ScriptOp::ScrollLock:
      pc::SetKbdFlags(c.on ? pc::GetKbdFlags() | pc::KBD_SCROLL_LOCK
                           : pc::GetKbdFlags() & ~pc::KBD_SCROLL_LOCK);
      break;
    case ScriptOp::Move:
      pc::MouseMoveTo(c.x, c.y);
      break;
    case ScriptOp::Down:
    case ScriptOp::Up:
      pc::MouseButton(c.button, c.op == ScriptOp::Down);
      break;
    case ScriptOp::Click:
      pc::MouseMoveTo(c.x, c.y);
      pc::MouseButton(c.button, true);
      clickButton_ = c.button;
      clickQueries_ = pc::MouseQueryCount();
      break;
    case ScriptOp::Wait:
      // The wait's first step is this wait point's.
      waitUntilMs_ = nowMs_ + c.ms;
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
    std::vector<uint8_t> pixels(pc::SCREEN_WIDTH * pc::SCREEN_HEIGHT);
    pc::RenderVisiblePage(pixels.data());
    ok = WriteIndexedPng(path, pixels.data(), pc::SCREEN_WIDTH, pc::SCREEN_HEIGHT,
                         pc::PaletteRgb().data(), error);
  } else {
    std::string text = config_.state
                           ? config_.state()
                           : "{\"clock\": " + std::to_string(TimeOfDayHundredths()) + "}\n";
    ok = WriteOutputFile(path, text, error);
  }
  if (!ok) {
    // A stop signal that came meanwhile is what ended the run.
    if (pc::StopRequested()) pc::Halt(pc::StopExitCode());
    std::fprintf(stderr, "bourse-headless: script line %d: %s\n", c.line, error.c_str());
    pc::Halt(HEADLESS_EXIT_OUTPUT_FAILED);
  }
}

std::string HeadlessHost::Resolve(const std::string& file) const {
  if (file.empty() || file[0] == '/') return file;
  return config_.startDirectory + "/" + file;
}

}  // namespace host
