// The journal's recorder: a host around the live one that writes down, in
// order, everything the program takes from outside: the clock readings and
// pauses between wait points, and the input the live host hands over at
// each wait point. JOURNAL.md gives the format and when lines are written.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "hosts/journal/journal_format.h"
#include "hosts/journal/journal_sink.h"
#include "platform/host_api.h"

namespace host {

// The input of one wait point goes in lines of at most this many items, and
// the calls are written at the next wait point once there are this many.
inline constexpr size_t JOURNAL_ITEMS_PER_LINE = 1000;

class JournalRecorder final : public pc::Host, private pc::InputObserver {
 public:
  // Installs itself as the virtual PC's input observer until destroyed.
  // `writer` goes on from the journal's last line (a new one: the header
  // already written).
  JournalRecorder(pc::Host& live, JournalSink& sink, JournalWriter writer);
  ~JournalRecorder() override;
  JournalRecorder(const JournalRecorder&) = delete;
  JournalRecorder& operator=(const JournalRecorder&) = delete;

  void AtWaitPoint(const pc::WaitPointInfo& at) override;
  uint32_t TimeOfDayHundredths() override;
  void Delay(unsigned ms) override;
  void GraphicsStarted() override { live_.GraphicsStarted(); }
  void TextModeRestored() override;

  // Nothing is written until Begin: the records wait for the start facts,
  // which the front door may know only later (whether it asks to resume).
  void HoldUntilBegun() { begun_ = false; }
  // The header with `start`, the records held, then on as they come.
  void Begin(const StartFacts& start);

  // A replay hands the program over at `at`, the wait point of the journal's
  // last record: the live host takes it from there.
  void ContinueAt(const pc::WaitPointInfo& at);
  // After the run: when it ended inside a wait point (the window closed, a
  // stop signal), the calls made before it are written at it.
  void Finish();

  // Wait points whose input does not make a game worth keeping (the title's).
  void SetOpening(std::vector<std::string> waitPoints) { opening_ = std::move(waitPoints); }
  // Input came at a wait point other than the opening ones.
  bool Played() const { return played_; }
  void SetPlayed() { played_ = true; }
  bool TextModeSeen() const { return textMode_; }
  // The last clock reading the program took (0 before the first).
  uint32_t LastClock() const { return lastClock_; }

 private:
  void KeyPushed(uint8_t character, uint8_t scanCode, uint8_t shiftKeys) override;
  void KbdFlagsSet(uint8_t flags) override;
  void PointerMoved(int x, int y) override;
  void ButtonChanged(int button, bool down) override;

  void Reached(const pc::WaitPointInfo& at);
  void Write(const char* waitPoint, bool withInputs, bool restMayFollow);

  pc::Host& live_;
  JournalSink& sink_;
  JournalWriter writer_;
  uint32_t passed_ = 0;  // wait points since the last record's
  std::vector<JournalCall> calls_;
  std::vector<JournalInput> inputs_;
  bool inside_ = false;  // in the live host's AtWaitPoint
  const char* waitPoint_ = "";
  bool tookInput_ = false;
  bool unsettled_ = false;  // lines written that were not made to last yet
  bool played_ = false;
  bool textMode_ = false;
  uint32_t lastClock_ = 0;
  std::vector<std::string> opening_;
  bool begun_ = true;
  std::vector<JournalRecord> held_;
};

}  // namespace host
