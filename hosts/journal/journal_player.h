// The journal's player: a host that drives the program from a journal's
// records (the same input at the same wait points, the recorded clock,
// pauses that take no time, nothing presented), then hands the program to
// the live host at the journal's last wait point, so that the game goes on
// from exactly there.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "hosts/journal/journal_format.h"
#include "platform/host_api.h"

namespace host {

class JournalRecorder;

// A replay shown as it was played (a window's): told of each wait point and
// pause of the replay, in the journal's time.
class ReplayPace {
 public:
  virtual ~ReplayPace() = default;
  // At a wait point: the picture is what the player saw there; `untilClock`
  // is the time of day the journal next gives the program (the input at
  // this wait point came then); `inputFollows`: this wait point took input.
  virtual void AtWaitPoint(uint32_t untilClock, bool inputFollows) = 0;
  virtual void Delay(unsigned ms) = 0;
};

class JournalPlayer final : public pc::Host {
 public:
  // From the journal's end on, `after` takes the program; when it is
  // `recorder`, the recorder goes on with the same journal from its last
  // record. Without records the program is `after`'s from the start.
  JournalPlayer(std::vector<JournalRecord> records, pc::Host& after,
                JournalRecorder* recorder = nullptr, ReplayPace* pace = nullptr);

  void AtWaitPoint(const pc::WaitPointInfo& at) override;
  uint32_t TimeOfDayHundredths() override;
  void Delay(unsigned ms) override;
  void GraphicsStarted() override { after_.GraphicsStarted(); }
  void TextModeRestored() override { after_.TextModeRestored(); }

  // The program left the journal: what it did instead, naming the line.
  // Ends the program (Halt(pc::EXIT_FATAL)); Problem() says why.
  [[noreturn]] void Diverge(const std::string& what);
  const std::string& Problem() const { return problem_; }
  bool HandedOver() const { return handedOver_; }
  // "line N": the journal's line the program is on its way to.
  std::string NextLine() const;

 private:
  const JournalCall* NextCall();
  uint32_t NextClock() const;
  void Deliver(const JournalRecord& r);

  std::vector<JournalRecord> records_;
  pc::Host& after_;
  JournalRecorder* recorder_;
  ReplayPace* pace_;
  size_t next_ = 0;  // the record being replayed towards
  size_t call_ = 0;  // its next call
  uint32_t passed_ = 0;
  uint32_t clock_ = 0;  // the last reading given
  bool handedOver_ = false;
  std::string problem_;
};

// Leaves out the input of the journal's last wait point (its records at
// that wait point keep their calls): a resume goes on from just before it,
// since what the program read after it is not in the journal. True when
// there was some.
bool DropLastInput(std::vector<JournalRecord>& records);

}  // namespace host
