// The recorder and the player at the host seam, with a small program of the
// game's kind: what is written when (before a rest may begin, so that a kill
// loses nothing the program read), what the recorder leaves out, and the
// player giving the program the same input, clock and pauses, or naming the
// line where the program leaves the journal.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "hosts/journal/journal_format.h"
#include "hosts/journal/journal_player.h"
#include "hosts/journal/journal_recorder.h"
#include "hosts/journal/journal_sink.h"
#include "platform/clock.h"
#include "platform/ega.h"
#include "platform/host_api.h"
#include "platform/keyboard.h"
#include "platform/machine_reset.h"
#include "platform/mouse.h"
#include "platform/wait_point.h"

namespace {

// Lines as written, each with whether a rest may follow.
struct Lines : host::JournalSink {
  std::vector<std::pair<std::string, bool>> written;
  void Append(std::string_view lines, bool restMayFollow) override {
    if (!lines.empty()) written.emplace_back(std::string(lines), restMayFollow);
  }
  std::string All() const {
    std::string s;
    for (const auto& w : written) s += w.first;
    return s;
  }
};

// The live host: a clock that moves a hundredth per reading, and at the
// wait points numbered in `input` from 1 it hands that over.
struct Live : pc::Host {
  uint32_t clock = 1000;
  int waitPoints = 0;
  std::function<void(int)> input;
  void AtWaitPoint(const pc::WaitPointInfo&) override {
    ++waitPoints;
    if (input) input(waitPoints);
    // A viewer reading the clock here (a state dump) is no reading of the
    // program's.
    TimeOfDayHundredths();
  }
  uint32_t TimeOfDayHundredths() override { return clock++; }
  void Delay(unsigned ms) override { clock += ms / 10; }
  void GraphicsStarted() override {}
  void TextModeRestored() override {}
};

struct ScopedHost {
  explicit ScopedHost(pc::Host& host) { pc::SetHost(&host); }
  ~ScopedHost() { pc::SetHost(nullptr); }
};

// What the program read, in order: keys, clock readings, where it waited.
std::vector<std::string> trace;

// A title that waits for a key, then a loop: each pass waits, reads the
// clock, draws when a key came, and pauses; the program clears Scroll Lock
// itself after its first key.
void Program(int passes) {
  trace.push_back("key " + std::to_string(pc::ReadWholeKey("title").character));
  for (int i = 0; i < passes; ++i) {
    pc::WaitPoint("main");
    trace.push_back("clock " + std::to_string(pc::TimeOfDayHundredths()));
    if (pc::KeyPressed()) {
      trace.push_back("key " + std::to_string(pc::ReadWholeKey("key").character));
      pc::VideoWrite(pc::SEG_PAGE0, static_cast<uint16_t>(i), 0xFF);
      pc::SetKbdFlags(0);
      pc::Delay(50);
    }
    int x = 0, y = 0, buttons = 0;
    pc::MouseGetState(x, y, buttons);
    trace.push_back("at " + std::to_string(x) + "," + std::to_string(y) + " " +
                    std::to_string(buttons));
  }
}

std::vector<std::string> Play(pc::Host& host, int passes) {
  pc::ResetMachine();
  pc::MouseSetPresent(true);
  trace.clear();
  ScopedHost scoped(host);
  Program(passes);
  return trace;
}

// The title's key at wait point 2, then at 5 a key with Scroll Lock, at 8
// a pointer moved and pressed.
void Hand(int at) {
  if (at == 2) pc::PushKey(' ', 57, 0);
  if (at == 5) {
    pc::SetKbdFlags(pc::KBD_SCROLL_LOCK);
    pc::PushKey('a', 30, 2);
  }
  if (at == 8) {
    pc::MouseMoveTo(100, 50);
    pc::MouseMoveTo(100, 50);  // no move: not heard
    pc::MouseButton(pc::MOUSE_LEFT, true);
  }
}

TEST(JournalSeam, WrittenBeforeEachPossibleRestReplayedTheSame) {
  Live live;
  live.input = Hand;
  Lines lines;
  host::JournalWriter writer;
  host::StartFacts facts;
  facts.version = "1";
  facts.dataSet = "0123456789abcdef";
  facts.heapBytes = 1;
  facts.language = "ru";
  facts.started = "2026-01-01T00:00:00";
  const std::string header = writer.Header(facts);
  std::vector<std::string> played;
  {
    host::JournalRecorder recorder(live, lines, writer);
    played = Play(recorder, 8);
  }
  // Wait point 1: the title drawn, no rest; 2 takes its key. 3: right after
  // input, no rest; 4 may rest: the reading of the pass before goes first.
  // 5 the same, then the key and the lock it takes. 6 follows input and a
  // picture changed; 7 may rest, 8 takes the pointer; 10 may rest.
  const std::vector<std::pair<std::string, bool>> expected = {
      {"2 title k32,57,0", false},    {"2 main t1003", true},     {"1 main t2", true},
      {"0 main f16 k97,30,2", false}, {"2 main t2 d50 t7", true}, {"1 main t2", true},
      {"0 main m100,50 p0", false},   {"2 main t2 t2", true},
  };
  ASSERT_EQ(lines.written.size(), expected.size()) << lines.All();
  for (size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(lines.written[i].first.substr(0, lines.written[i].first.find(" #")),
              expected[i].first);
    EXPECT_EQ(lines.written[i].second, expected[i].second) << expected[i].first;
  }

  // Played back, the program reads the same, and the live host gets it at
  // the last record's wait point: the reading after that one is its own.
  host::JournalRead read = host::ReadJournal(header + lines.All());
  ASSERT_EQ(read.fault, host::JournalFault::Sound) << read.problem;
  Live after;
  after.clock = 5000;
  host::JournalPlayer player(read.journal.records, after);
  std::vector<std::string> replayed = Play(player, 8);
  EXPECT_TRUE(player.HandedOver());
  EXPECT_EQ(after.waitPoints, 1);
  ASSERT_EQ(replayed.size(), played.size());
  EXPECT_EQ(replayed[replayed.size() - 2], "clock 5001");
  replayed[replayed.size() - 2] = played[played.size() - 2];
  EXPECT_EQ(replayed, played);
}

TEST(JournalSeam, TheCallsOfAWaitPointEndedInGoAtIt) {
  Live live;
  live.input = [](int at) {
    Hand(at);
    if (at == 6) pc::Halt(0);
  };
  Lines lines;
  host::JournalRecorder recorder(live, lines, host::JournalWriter());
  try {
    Play(recorder, 8);
  } catch (const pc::ProgramExit&) {
  }
  recorder.Finish();
  EXPECT_EQ(lines.written.back().first.substr(0, lines.written.back().first.find(" #")),
            "1 main t2 d50");
}

TEST(JournalSeam, ThePlayerNamesTheLineTheProgramLeaves) {
  struct Case {
    std::vector<host::JournalRecord> records;
    std::string problem;
  };
  const host::JournalInput space = {host::JournalInputKind::Key, ' ', 57, 0};
  const Case cases[] = {
      {{{2, "tittle", {}, {space}}},
       "line 3 has the program wait in \"tittle\", it waits in \"title\""},
      {{{1, "title", {}, {space}}, {3, "main", {{false, 1}}, {}}},
       "line 4 has fewer clock readings before \"main\" than the program made"},
      {{{1, "title", {}, {space}}, {1, "main", {{false, 1}, {false, 2}}, {}}},
       "line 4 has more clock readings and pauses before \"main\" than the program made"},
      {{{1, "title", {}, {space}}, {2, "main", {{true, 50}}, {}}},
       "line 4 has a pause where the program reads the clock"},
  };
  for (const Case& c : cases) {
    Live after;
    host::JournalPlayer player(c.records, after);
    try {
      Play(player, 3);
      ADD_FAILURE() << c.problem;
    } catch (const pc::ProgramExit&) {
    }
    EXPECT_EQ(player.Problem(), c.problem);
  }
}

TEST(JournalSeam, AResumeLeavesOutTheInputOfTheLastWaitPoint) {
  const host::JournalInput key = {host::JournalInputKind::Key, 'a', 30, 0};
  std::vector<host::JournalRecord> records = {
      {1, "title", {}, {key}}, {2, "main", {{false, 5}}, {}}, {0, "main", {}, {key}}};
  EXPECT_TRUE(host::DropLastInput(records));
  ASSERT_EQ(records.size(), 2u);
  EXPECT_EQ(records[1].calls.size(), 1u);
  // Written after the host, calls and input in one line: the calls stay.
  records = {{1, "title", {}, {key}}, {3, "main", {{false, 5}}, {key}}};
  EXPECT_TRUE(host::DropLastInput(records));
  ASSERT_EQ(records.size(), 2u);
  EXPECT_EQ(records[1].calls.size(), 1u);
  EXPECT_TRUE(records[1].inputs.empty());
  EXPECT_FALSE(host::DropLastInput(records));
}

}  // namespace
