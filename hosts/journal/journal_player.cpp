#include "hosts/journal/journal_player.h"

#include <utility>

#include "hosts/journal/journal_recorder.h"

namespace host {
namespace {

// The header's two lines come first; records are numbered from 0.
inline constexpr size_t FIRST_RECORD_LINE = 3;

}  // namespace

JournalPlayer::JournalPlayer(std::vector<JournalRecord> records, pc::Host& after,
                             JournalRecorder* recorder, ReplayPace* pace)
    : records_(std::move(records)),
      after_(after),
      recorder_(recorder),
      pace_(pace),
      handedOver_(records_.empty()) {}

std::string JournalPlayer::NextLine() const {
  return "line " + std::to_string(next_ + FIRST_RECORD_LINE);
}

void JournalPlayer::Diverge(const std::string& what) {
  problem_ = what;
  pc::Halt(pc::EXIT_FATAL);
}

void JournalPlayer::Deliver(const JournalRecord& r) {
  for (const JournalInput& in : r.inputs) {
    switch (in.kind) {
      case JournalInputKind::Key:
        pc::PushKey(static_cast<uint8_t>(in.a), static_cast<uint8_t>(in.b),
                    static_cast<uint8_t>(in.c));
        break;
      case JournalInputKind::Flags:
        pc::SetKbdFlags(static_cast<uint8_t>(in.a));
        break;
      case JournalInputKind::Move:
        pc::MouseMoveTo(in.a, in.b);
        break;
      case JournalInputKind::Button:
        pc::MouseButton(in.a, in.b != 0);
        break;
    }
  }
}

void JournalPlayer::AtWaitPoint(const pc::WaitPointInfo& at) {
  if (handedOver_) {
    after_.AtWaitPoint(at);
    return;
  }
  if (pc::StopRequested()) pc::Halt(pc::StopExitCode());
  const JournalRecord& r = records_[next_];
  if (++passed_ < r.gap) {
    if (pace_) pace_->AtWaitPoint(NextClock(), false);
    return;
  }
  bool input = false;
  for (size_t i = next_; i < records_.size() && (i == next_ || records_[i].gap == 0); ++i) {
    input = input || !records_[i].inputs.empty();
  }
  if (r.waitPoint != at.name) {
    Diverge(NextLine() + " has the program wait in \"" + r.waitPoint + "\", it waits in \"" +
            at.name + "\"");
  }
  if (call_ != r.calls.size()) {
    Diverge(NextLine() + " has more clock readings and pauses before \"" + r.waitPoint +
            "\" than the program made");
  }
  if (pace_) pace_->AtWaitPoint(NextClock(), input);
  do {
    Deliver(records_[next_]);
    ++next_;
  } while (next_ < records_.size() && records_[next_].gap == 0);
  passed_ = 0;
  call_ = 0;
  if (next_ < records_.size()) return;
  handedOver_ = true;
  if (recorder_) {
    recorder_->ContinueAt(at);
  } else {
    after_.AtWaitPoint(at);
  }
}

const JournalCall* JournalPlayer::NextCall() {
  const JournalRecord& r = records_[next_];
  return call_ < r.calls.size() ? &r.calls[call_++] : nullptr;
}

// The next reading the journal gives, or the last one given when it has no
// more.
uint32_t JournalPlayer::NextClock() const {
  for (size_t i = next_, c = call_; i < records_.size(); ++i, c = 0) {
    for (; c < records_[i].calls.size(); ++c) {
      if (!records_[i].calls[c].delay) return records_[i].calls[c].value;
    }
  }
  return clock_;
}

uint32_t JournalPlayer::TimeOfDayHundredths() {
  if (handedOver_) return after_.TimeOfDayHundredths();
  const JournalCall* c = NextCall();
  if (!c || c->delay) {
    Diverge(NextLine() + (c ? " has a pause where the program reads the clock"
                            : " has fewer clock readings before \"" + records_[next_].waitPoint +
                                  "\" than the program made"));
  }
  clock_ = c->value;
  return clock_;
}

void JournalPlayer::Delay(unsigned ms) {
  if (handedOver_) {
    after_.Delay(ms);
    return;
  }
  const JournalCall* c = NextCall();
  if (!c || !c->delay || c->value != ms) {
    Diverge(NextLine() + " has " +
            (c ? c->delay ? "another pause" : "a clock reading" : "nothing") +
            " where the program pauses for " + std::to_string(ms) + " ms");
  }
  if (pace_) pace_->Delay(ms);
}

bool DropLastInput(std::vector<JournalRecord>& records) {
  if (records.empty()) return false;
  size_t first = records.size() - 1;
  while (first > 0 && records[first].gap == 0) --first;
  bool dropped = false;
  for (size_t i = first; i < records.size(); ++i) dropped = dropped || !records[i].inputs.empty();
  records.resize(first + 1);
  records[first].inputs.clear();
  return dropped;
}

}  // namespace host
