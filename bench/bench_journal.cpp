// The journal's figures over a whole game of 50 months played on the
// scripted host: a resume of it from power-on to the live board (read,
// rewritten, replayed without a picture), the whole game played with and
// without the recorder, and the journal's size per month (counters).
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <string>

#include "app/journal_run.h"
#include "app/run.h"
#include "hosts/headless/headless_host.h"
#include "hosts/headless/headless_script.h"
#include "hosts/journal/journal_format.h"
#include "hosts/journal/journal_player.h"
#include "hosts/journal/journal_recorder.h"
#include "hosts/journal/journal_sink.h"
#include "shell/main_loop.h"
#include "shell/shell_state.h"

namespace {

constexpr int MONTHS = 50;

// Orders every month (two cells raised), then the close: Enter twice, as
// from the second year the first only clears the last year's mark; the
// offers closed.
std::string WholeGame() {
  std::string script = "key Space\n";
  for (int m = 0; m < MONTHS; ++m)
    script += "key Tab\nkey Up\nkey Tab\nkey Up\nkey Enter\nkey Enter\nkey Esc\n";
  return script;
}

struct Text : host::JournalSink {
  std::string text;
  void Append(std::string_view lines, bool) override { text += lines; }
};

// After a replay, the live board: the run ends there.
struct LiveBoard : pc::Host {
  void AtWaitPoint(const pc::WaitPointInfo&) override { pc::Halt(0); }
  uint32_t TimeOfDayHundredths() override { return 0; }
  void Delay(unsigned) override {}
  void GraphicsStarted() override {}
  void TextModeRestored() override {}
};

app::RunOptions Options() {
  app::RunOptions run;
  run.dataDirectory = BOURSE_DATA_DIR;
  return run;
}

// The whole game on the scripted host, journalled into `journal` when given.
int Play(Text* journal) {
  app::ResetForAnotherRun();
  host::HeadlessConfig config;
  config.clockStart = 10 * 360000;
  host::HeadlessHost live(host::ParseScript(WholeGame()).commands, config);
  app::RunOptions run = Options();
  if (!journal) return app::Run(live, run);
  host::JournalWriter writer;
  journal->text = writer.Header(app::StartFactsFor(run, false, "1993-01-01T10:00:00"));
  host::JournalRecorder recorder(live, *journal, writer);
  const int code = app::Run(recorder, run);
  recorder.Finish();
  return code;
}

const std::string& Journal() {
  static const std::string text = [] {
    Text t;
    Play(&t);
    return t.text;
  }();
  return text;
}

void BM_PlayWholeGame(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(Play(nullptr));
  if (shell::Game().month != MONTHS) state.SkipWithError("the script did not play 50 months");
}
BENCHMARK(BM_PlayWholeGame)->Unit(benchmark::kMillisecond);

void BM_PlayWholeGameJournalled(benchmark::State& state) {
  for (auto _ : state) {
    Text t;
    benchmark::DoNotOptimize(Play(&t));
  }
  state.counters["journal_bytes"] = static_cast<double>(Journal().size());
  state.counters["bytes_per_month"] = static_cast<double>(Journal().size()) / MONTHS;
}
BENCHMARK(BM_PlayWholeGameJournalled)->Unit(benchmark::kMillisecond);

// What a resume does but the file's writes: the journal read, its last
// input left out, written anew, and the program replayed to its last wait
// point, where the live host takes the board.
void BM_ResumeWholeGame(benchmark::State& state) {
  const std::string& text = Journal();
  int64_t records = 0;
  for (auto _ : state) {
    app::ResetForAnotherRun();
    host::JournalRead read = host::ReadJournal(text);
    host::DropLastInput(read.journal.records);
    host::JournalWriter writer;
    benchmark::DoNotOptimize(host::FormatJournal(read.journal, &writer));
    records = static_cast<int64_t>(read.journal.records.size());
    LiveBoard board;
    const app::JournalRunResult result =
        app::RunJournal(read.journal, board, nullptr, nullptr, Options());
    if (!result.problem.empty()) state.SkipWithError(result.problem.c_str());
  }
  state.counters["records"] = static_cast<double>(records);
}
BENCHMARK(BM_ResumeWholeGame)->Unit(benchmark::kMillisecond);

}  // namespace
