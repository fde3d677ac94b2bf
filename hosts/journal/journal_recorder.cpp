/*
 * Passes the program's calls on to the live host and turns them into journal records on the way.
 * Clock readings and pauses gather in calls_ between wait points, input gathers in inputs_ while
 * the live host is inside one, and Reached decides when Write makes records of them. inside_ keeps
 * the two apart: calls count only outside a wait point, input only within it. Records go to the
 * sink, or into held_ until Begin has written the header.
 */
#include "hosts/journal/journal_recorder.h"

#include <algorithm>
#include <utility>

namespace host {

// lastClock_ is read from writer_, not from the emptied parameter; this relies on writer_ being
// declared before it.
JournalRecorder::JournalRecorder(pc::Host& live, JournalSink& sink, JournalWriter writer)
    : live_(live), sink_(sink), writer_(std::move(writer)), lastClock_(writer_.LastClock()) {
  pc::SetInputObserver(this);
}

JournalRecorder::~JournalRecorder() {
  pc::SetInputObserver(nullptr);
}

void JournalRecorder::AtWaitPoint(const pc::WaitPointInfo& at) {
  ++passed_;
  Reached(at);
}

// passed_ is left alone here, because the journal's last record already stands at this wait point.
void JournalRecorder::ContinueAt(const pc::WaitPointInfo& at) {
  Reached(at);
}

// Before the live host may rest here, what the program did since the last
// line is written and made to last; what it hands over is written after.
void JournalRecorder::Reached(const pc::WaitPointInfo& at) {
  waitPoint_ = at.name;
  const bool mayRest = pc::KeyBufferEmpty() && !at.pictureChanged && !tookInput_;
  if ((mayRest && !calls_.empty()) || calls_.size() >= JOURNAL_ITEMS_PER_LINE) {
    Write(at.name, false, mayRest);
  } else if (mayRest && unsettled_ && begun_) {
    sink_.Append("", true);
    unsettled_ = false;
  }
  inputs_.clear();
  inside_ = true;
  live_.AtWaitPoint(at);
  inside_ = false;
  tookInput_ = !inputs_.empty();
  if (!tookInput_) return;
  if (std::find(opening_.begin(), opening_.end(), at.name) == opening_.end()) played_ = true;
  Write(at.name, true, false);
}

void JournalRecorder::Write(const char* waitPoint, bool withInputs, bool restMayFollow) {
  std::string lines;
  JournalRecord r;
  r.gap = passed_;
  r.waitPoint = waitPoint;
  r.calls = std::move(calls_);
  calls_.clear();
  size_t next = 0;
  const size_t count = withInputs ? inputs_.size() : 0;
  // Runs once even without input, for a record of calls alone. 2500 inputs make records of 1000,
  // 1000 and 500; the first carries the gap and the calls, the others a gap of 0, as they belong
  // to the same wait point.
  do {
    const size_t take = std::min(JOURNAL_ITEMS_PER_LINE, count - next);
    r.inputs.assign(inputs_.begin() + static_cast<std::ptrdiff_t>(next),
                    inputs_.begin() + static_cast<std::ptrdiff_t>(next + take));
    next += take;
    if (begun_) {
      lines += writer_.Record(r);
    } else {
      held_.push_back(r);
    }
    r.gap = 0;
    r.calls.clear();
  } while (next < count);
  passed_ = 0;
  if (!begun_) return;
  sink_.Append(lines, restMayFollow);
  unsettled_ = !restMayFollow;
}

void JournalRecorder::Begin(const StartFacts& start) {
  std::string text = writer_.Header(start);
  for (const JournalRecord& r : held_) text += writer_.Record(r);
  held_.clear();
  begun_ = true;
  sink_.Append(text, true);
  unsettled_ = false;
}

uint32_t JournalRecorder::TimeOfDayHundredths() {
  const uint32_t t = live_.TimeOfDayHundredths();
  if (!inside_) {
    calls_.push_back({false, t});
    lastClock_ = t;
  }
  return t;
}

void JournalRecorder::Delay(unsigned ms) {
  if (!inside_) calls_.push_back({true, ms});
  live_.Delay(ms);
}

void JournalRecorder::TextModeRestored() {
  textMode_ = true;
  live_.TextModeRestored();
}

void JournalRecorder::Finish() {
  // inside_ is still true here only when the live host's AtWaitPoint did not return.
  if (inside_ && !calls_.empty()) Write(waitPoint_, false, true);
}

void JournalRecorder::KeyPushed(uint8_t character, uint8_t scanCode, uint8_t shiftKeys) {
  if (inside_) inputs_.push_back({JournalInputKind::Key, character, scanCode, shiftKeys});
}

void JournalRecorder::KbdFlagsSet(uint8_t flags) {
  if (inside_) inputs_.push_back({JournalInputKind::Flags, flags});
}

void JournalRecorder::PointerMoved(int x, int y) {
  if (inside_) inputs_.push_back({JournalInputKind::Move, x, y});
}

void JournalRecorder::ButtonChanged(int button, bool down) {
  if (inside_) inputs_.push_back({JournalInputKind::Button, button, down ? 1 : 0});
}

}  // namespace host
