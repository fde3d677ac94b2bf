// The journal of a game as text: a header with the start facts, then one
// record per line, each sealed with a checksum that also covers the line
// before it. JOURNAL.md describes the format.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace host {

inline constexpr char JOURNAL_MAGIC[] = "bourse-journal";
inline constexpr int JOURNAL_FORMAT = 1;
// A longer gap, line or name is damage, not a game: a replay never spins
// through more wait points than this without a record.
inline constexpr uint32_t JOURNAL_MAX_GAP = 1000000;
inline constexpr size_t JOURNAL_MAX_LINE = 1 << 20;
inline constexpr size_t JOURNAL_MAX_NAME = 32;

// What the program was started with, besides the data files' contents.
struct StartFacts {
  std::string version;       // the program's
  std::string dataSet;       // the data files' identity (16 hex digits)
  uint64_t heapBytes = 0;    // the heap budget
  bool mouse = true;         // a mouse driver installed
  std::string language;      // of the program's texts ("ru", "en")
  bool askedResume = false;  // the program asked after the title whether to resume
  std::string started;       // local date and time, YYYY-MM-DDTHH:MM:SS (for people)
};

// One call of the program to the host between two wait points.
struct JournalCall {
  bool delay = false;  // Delay(value ms); else a clock reading of value hundredths
  uint32_t value = 0;
};

enum class JournalInputKind : uint8_t { Key, Flags, Move, Button };

// One input the host handed over at a wait point.
struct JournalInput {
  JournalInputKind kind = JournalInputKind::Key;
  // Key: character, scan code, shift keys. Flags: the byte. Move: x, y.
  // Button: the button, 1 for down.
  int a = 0, b = 0, c = 0;
  bool operator==(const JournalInput&) const = default;
};

// A wait point the journal marks: `gap` wait points after the previous
// record's (0: the same one), named `waitPoint`, with the calls made since
// that one and the input handed over at it.
struct JournalRecord {
  uint32_t gap = 0;
  std::string waitPoint;
  std::vector<JournalCall> calls;
  std::vector<JournalInput> inputs;
};

struct Journal {
  StartFacts start;
  std::vector<JournalRecord> records;
};

// Turns records into lines, keeping the checksum chain and the clock the
// next reading counts from.
class JournalWriter {
 public:
  // The magic line and the start facts.
  std::string Header(const StartFacts& start);
  std::string Record(const JournalRecord& record);
  uint32_t LastClock() const { return lastClock_; }

 private:
  std::string Seal(std::string line);

  uint32_t chain_ = 0;
  uint32_t lastClock_ = 0;
};

// The whole text of a journal; `writer`, when given, goes on from its end.
std::string FormatJournal(const Journal& journal, JournalWriter* writer = nullptr);

enum class JournalFault : uint8_t {
  Sound,          // a journal that reads whole
  Foreign,        // not a journal at all
  FutureVersion,  // a later format than this program reads
  Damaged,        // a bad line with more after it, or bad start facts
};

struct JournalRead {
  Journal journal;
  JournalFault fault = JournalFault::Sound;
  std::string problem;  // what is wrong, for one line naming the file
  // The last line was cut short or bad and is left out (a write that a
  // crash or a power cut broke off).
  bool tornTail = false;
};

// Reads a journal's text. A bad last line is left out (tornTail); a bad line
// with more after it, a bad header or start facts is a fault.
JournalRead ReadJournal(std::string_view text);

// YYYY-MM-DDTHH:MM:SS, as the start fact `started` gives the local time.
bool IsJournalDateTime(std::string_view text);

// CRC-32 (IEEE 802.3) of `bytes`, continuing from `crc`.
uint32_t Crc32(std::string_view bytes, uint32_t crc = 0);

}  // namespace host
