// The journal's text: written and read back, a journal written by hand, and
// every way the reader refuses one or leaves out its broken-off end.
#include "hosts/journal/journal_format.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using host::JournalFault;
using host::JournalInputKind;

host::StartFacts Facts() {
  host::StartFacts f;
  f.version = "1.2.3";
  f.dataSet = "0123456789abcdef";
  f.heapBytes = 409600;
  f.mouse = true;
  f.language = "ru";
  f.askedResume = true;
  f.started = "2026-04-01T09:30:00";
  return f;
}

// Lines as a test writes them, each sealed as the writer seals them.
std::string Sealed(const std::vector<std::string>& lines) {
  std::string text = "bourse-journal 1\n";
  uint32_t chain = host::Crc32("bourse-journal 1");
  for (const std::string& line : lines) {
    chain = host::Crc32(line, chain);
    char seal[16];
    std::snprintf(seal, sizeof seal, " #%08x\n", chain);
    text += line + seal;
  }
  return text;
}

const std::string START =
    "start version=1.2.3 data=0123456789abcdef heap=409600 mouse=1 lang=ru resume=1 "
    "started=2026-04-01T09:30:00";

TEST(JournalFormat, WrittenAndReadBackTheSame) {
  host::Journal j;
  j.start = Facts();
  j.records = {
      {2, "title", {{false, 8639990}, {false, 8639999}}, {}},
      {0, "title", {}, {{JournalInputKind::Key, 32, 57, 0}}},
      // Past midnight, a pause, then every kind of input.
      {3,
       "main",
       {{false, 5}, {true, 200}, {false, 25}},
       {{JournalInputKind::Move, 639, 349},
        {JournalInputKind::Button, 0, 1},
        {JournalInputKind::Button, 1, 0},
        {JournalInputKind::Flags, 0x10},
        {JournalInputKind::Key, 0, 68, 2}}},
  };
  const std::string text = host::FormatJournal(j);
  EXPECT_EQ(text, Sealed({START, "2 title t8639990 t9", "0 title k32,57,0",
                          "3 main t6 d200 t20 m639,349 p0 r1 f16 k0,68,2"}));
  const host::JournalRead read = host::ReadJournal(text);
  ASSERT_EQ(read.fault, JournalFault::Sound) << read.problem;
  EXPECT_FALSE(read.tornTail);
  EXPECT_EQ(read.journal.start.version, "1.2.3");
  EXPECT_EQ(read.journal.start.dataSet, "0123456789abcdef");
  EXPECT_EQ(read.journal.start.heapBytes, 409600u);
  EXPECT_TRUE(read.journal.start.askedResume);
  EXPECT_EQ(read.journal.start.language, "ru");
  EXPECT_EQ(read.journal.start.started, "2026-04-01T09:30:00");
  ASSERT_EQ(read.journal.records.size(), 3u);
  for (size_t i = 0; i < 3; ++i) {
    const host::JournalRecord &a = j.records[i], &b = read.journal.records[i];
    EXPECT_EQ(a.gap, b.gap);
    EXPECT_EQ(a.waitPoint, b.waitPoint);
    ASSERT_EQ(a.calls.size(), b.calls.size());
    for (size_t c = 0; c < a.calls.size(); ++c) {
      EXPECT_EQ(a.calls[c].delay, b.calls[c].delay);
      EXPECT_EQ(a.calls[c].value, b.calls[c].value);
    }
    EXPECT_EQ(a.inputs, b.inputs);
  }
  // A writer that goes on from a journal's end seals on from its last line.
  host::JournalWriter writer;
  host::FormatJournal(j, &writer);
  const std::string more = writer.Record({1, "main", {{false, 30}}, {}});
  EXPECT_EQ(text + more, Sealed({START, "2 title t8639990 t9", "0 title k32,57,0",
                                 "3 main t6 d200 t20 m639,349 p0 r1 f16 k0,68,2", "1 main t5"}));
}

TEST(JournalFormat, RefusesWhatIsNoJournalOrCannotBeTrusted) {
  struct Case {
    const char* what;
    std::string text;
    JournalFault fault;
    std::string problem;
  };
  const std::string good = Sealed({START, "1 title t100"});
  std::string flippedSeal = good;
  flippedSeal[flippedSeal.rfind('#') + 1] ^= 1;
  std::string damaged = Sealed({START, "1 title t100", "0 title k1,2,3"});
  damaged[damaged.find("t100") + 1] = '9';
  const Case cases[] = {
      {"empty", "", JournalFault::Damaged, "it is empty"},
      {"foreign", "key Space\n", JournalFault::Foreign, "it is not a bourse journal"},
      {"later format", "bourse-journal 2\nanything\n", JournalFault::FutureVersion,
       "it is of a later format (2) than this bourse reads (1)"},
      {"bad format number", "bourse-journal x1\n", JournalFault::Damaged,
       "its first line is damaged"},
      {"cut in the first line", "bourse-journal 1", JournalFault::Damaged,
       "it was cut short before its start facts"},
      {"cut in the start facts", good.substr(0, 40), JournalFault::Damaged,
       "its start facts are damaged"},
      {"a start fact missing",
       Sealed({"start version=1 data=0123456789abcdef heap=1 mouse=1 "
               "resume=0"}),
       JournalFault::Damaged, "its start facts are damaged"},
      {"a start fact twice", Sealed({START + " mouse=0"}), JournalFault::Damaged,
       "its start facts are damaged"},
      {"an unknown start fact", Sealed({START + " speed=2"}), JournalFault::Damaged,
       "its start facts are damaged"},
      {"a start time that is no time",
       Sealed({"start version=1 data=0123456789abcdef heap=1 "
               "mouse=1 lang=ru resume=0 started=../../etc"}),
       JournalFault::Damaged, "its start facts are damaged"},
      {"a bad line with more after it", damaged, JournalFault::Damaged,
       "line 3 is damaged and more follows it"},
  };
  for (const Case& c : cases) {
    const host::JournalRead read = host::ReadJournal(c.text);
    EXPECT_EQ(read.fault, c.fault) << c.what;
    EXPECT_EQ(read.problem, c.problem) << c.what;
  }
  // Records that parse but mean nothing, each as the one line after the
  // start facts, with a good line after it.
  const std::vector<std::string> meaningless = {
      "0 title t1",           // the first record at no wait point
      "1 main k1,2,3 t5",     // a call after an input
      "1 main t8640000",      // a time past the day
      "1 main k256,0,0",      // no such byte
      "1 main m4096,0",       // no such place
      "1 main p2",            // no such button
      "1 main k1,2",          // a key without its shift keys
      "1 Main",               // a name the program has no loop of
      "1000001 main",         // a gap past the limit
      "1 main  t1",           // two blanks
      "1 main t-1",           // a sign
      "1 main t01234567890",  // too many digits
      "1 main x1",            // no such item
      "1",                    // no wait point
  };
  for (const std::string& line : meaningless) {
    const host::JournalRead read = host::ReadJournal(Sealed({START, line, "1 main t1"}));
    EXPECT_EQ(read.fault, JournalFault::Damaged) << line;
  }
  // A bad seal on the last line: that line is left out. The seal covers the
  // line before as well: lines swapped do not read.
  EXPECT_EQ(host::ReadJournal(flippedSeal).fault, JournalFault::Sound);
  EXPECT_TRUE(host::ReadJournal(flippedSeal).tornTail);
  std::string swapped = Sealed({START, "1 title t1", "1 title t2", "1 title t3"});
  const std::string a = Sealed({START, "1 title t1"}),
                    b = Sealed({START, "1 title t1", "1 title t2"});
  const std::string lineA = a.substr(a.rfind('\n', a.size() - 2) + 1);
  const std::string lineB = b.substr(b.rfind('\n', b.size() - 2) + 1);
  swapped.replace(swapped.find(lineA), lineA.size() + lineB.size(), lineB + lineA);
  EXPECT_EQ(host::ReadJournal(swapped).fault, JournalFault::Damaged);
}

// What a crash or a power cut leaves at the end of a journal: any cut of its
// last line, or garbage after its last whole line, is left out and said.
TEST(JournalFormat, ABrokenOffLastLineIsLeftOut) {
  const std::string whole = Sealed({START, "1 title t100", "0 title k32,57,0"});
  const size_t lastStart = whole.rfind('\n', whole.size() - 2) + 1;
  for (size_t cut = lastStart + 1; cut < whole.size(); ++cut) {
    const host::JournalRead read = host::ReadJournal(whole.substr(0, cut));
    ASSERT_EQ(read.fault, JournalFault::Sound) << cut;
    EXPECT_TRUE(read.tornTail) << cut;
    EXPECT_EQ(read.journal.records.size(), 1u) << cut;
  }
  for (const std::string& tail :
       {std::string(40, '\0'), std::string("0 title k3"), std::string("garbage\n")}) {
    const host::JournalRead read = host::ReadJournal(whole + tail);
    EXPECT_TRUE(read.tornTail);
    EXPECT_EQ(read.journal.records.size(), 2u);
  }
  const host::JournalRead read = host::ReadJournal(whole.substr(0, lastStart));
  EXPECT_FALSE(read.tornTail);
  EXPECT_EQ(read.journal.records.size(), 1u);
}

}  // namespace
