// A journal read as a resume reads it, then replayed through the whole
// program as far as its records go. What is refused has a short readable
// reason; what is read writes back to the same records; the replay ends at
// the journal's end, with the program's own end, or naming a line of the
// journal, and never runs away.
#include <algorithm>
#include <string>
#include <string_view>

#include "app/data_set.h"
#include "hosts/journal/journal_format.h"
#include "hosts/journal/journal_player.h"
#include "platform/host_api.h"
#include "platform/machine_reset.h"
#include "shell/main_loop.h"
#include "shell/program_reset.h"
#include "tests/fuzz/support/fuzz_support.h"

namespace {

constexpr size_t LONGEST_PROBLEM = 200;
// Replays longer than this are left out: the program would only spin
// through idle passes.
constexpr uint64_t MOST_WAIT_POINTS = 20000;
constexpr uint64_t MOST_HEAP = 4u << 20;

bool Readable(std::string_view s) {
  return std::all_of(s.begin(), s.end(), [](char c) { return c >= ' ' && c < 0x7F; });
}

bool SameRecords(const host::Journal& a, const host::Journal& b) {
  if (a.records.size() != b.records.size()) return false;
  for (size_t i = 0; i < a.records.size(); ++i) {
    const host::JournalRecord &x = a.records[i], &y = b.records[i];
    if (x.gap != y.gap || x.waitPoint != y.waitPoint || x.inputs != y.inputs) return false;
    if (x.calls.size() != y.calls.size()) return false;
    for (size_t c = 0; c < x.calls.size(); ++c) {
      if (x.calls[c].delay != y.calls[c].delay || x.calls[c].value != y.calls[c].value)
        return false;
    }
  }
  return true;
}

// After the journal: the end of the run.
struct Stop : pc::Host {
  void AtWaitPoint(const pc::WaitPointInfo&) override { pc::Halt(0); }
  uint32_t TimeOfDayHundredths() override { return 0; }
  void Delay(unsigned) override {}
  void GraphicsStarted() override {}
  void TextModeRestored() override {}
};

void Replay(const host::Journal& journal) {
  uint64_t waitPoints = 0;
  for (const host::JournalRecord& r : journal.records) waitPoints += r.gap;
  if (waitPoints > MOST_WAIT_POINTS || journal.start.heapBytes > MOST_HEAP) return;
  for (const char* name : app::DATA_SET_FILES) fuzz::CopyDataFile(name);
  pc::ResetMachine();
  shell::ResetProgram();
  pc::SetHeapBudget(journal.start.heapBytes);
  pc::MouseSetPresent(journal.start.mouse);
  Stop stop;
  host::JournalPlayer player(journal.records, stop);
  shell::StartOptions start;
  start.askResume = [asked = journal.start.askedResume] { return asked; };
  pc::SetHost(&player);
  fuzz::RunAsProgram([&] { shell::RunProgram(start); });
  pc::SetHost(nullptr);
  const std::string& problem = player.Problem();
  fuzz::Require(problem.empty() || problem.rfind("line ", 0) == 0,
                "a replay that leaves its journal names the line");
  fuzz::Require(problem.size() <= LONGEST_PROBLEM && Readable(problem),
                "what a replay says is short and readable");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::EnterScratchDir();
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const host::JournalRead read = host::ReadJournal(text);
  if (read.fault != host::JournalFault::Sound) {
    fuzz::Require(read.journal.records.empty(), "a refused journal gives no records");
    fuzz::Require(
        !read.problem.empty() && read.problem.size() <= LONGEST_PROBLEM && Readable(read.problem),
        "a refusal says why, shortly and readably");
    return 0;
  }
  const host::JournalRead again = host::ReadJournal(host::FormatJournal(read.journal));
  fuzz::Require(again.fault == host::JournalFault::Sound && !again.tornTail &&
                    SameRecords(read.journal, again.journal),
                "a journal read writes back to the same records");
  Replay(read.journal);
  return 0;
}
