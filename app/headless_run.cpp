/*
 * Runs the program on a scripted host with a virtual clock, optionally after replaying a journal,
 * and turns a refused input into a line on stderr and an exit code. Control goes from
 * HeadlessMain, which settles the arguments and the data directory, to RunHeadless, which loads
 * the script, then the journal, then builds the host. The record file is opened last, so a refused
 * script or journal leaves its path untouched. When recording, the recorder stands between the
 * program and the host, and is finished once the run returns.
 */
#include "app/headless_run.h"

#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <memory>
#include <optional>
#include <sstream>
#include <utility>

#include "app/command_line.h"
#include "app/game_data.h"
#include "app/journal_run.h"
#include "app/run.h"
#include "hosts/headless/headless_host.h"
#include "hosts/headless/headless_script.h"
#include "hosts/journal/journal_store.h"

namespace app {
namespace {

inline constexpr char PROGRAM[] = "bourse-headless";
// The date of a headless journal's start.
inline constexpr char HEADLESS_JOURNAL_DAY[] = "1993-01-01T";

// The journal to replay, read and checked against the data; nullopt when
// it cannot be read or is refused (said on stderr; `failure` the exit code).
std::optional<host::Journal> ReadReplay(const std::string& path, const RunOptions& run,
                                        int& failure) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  // `failure` is set ahead of each check, so it already fits whichever return comes next; it means
  // nothing when a journal is returned.
  failure = host::HEADLESS_EXIT_NO_INPUT;
  // A failed open shows in `in`. An empty file sets the fail bit of `text` instead, so it passes
  // here and is left for ReadJournal to judge.
  if (!in) {
    std::fprintf(stderr, "%s: cannot read the journal %s\n", PROGRAM, path.c_str());
    return std::nullopt;
  }
  failure = host::HEADLESS_EXIT_BAD_SCRIPT;
  host::JournalRead read = host::ReadJournal(text.str());
  // The false and the empty start time are placeholders: CheckJournal compares neither. The true
  // lets another version's journal through, to get only the notice below.
  const JournalCheck check = CheckJournal(read, StartFactsFor(run, false, ""), true);
  if (!check.problem.empty()) {
    std::fprintf(stderr, "%s: %s: %s\n", PROGRAM, path.c_str(), check.problem.c_str());
    return std::nullopt;
  }
  if (read.journal.start.version != ProgramVersion()) {
    std::fprintf(stderr, "%s: %s: recorded by bourse %s (this is %s)\n", PROGRAM, path.c_str(),
                 read.journal.start.version.c_str(), ProgramVersion().c_str());
  }
  if (read.tornTail) {
    std::fprintf(stderr, "%s: %s: its last line is cut short and left out\n", PROGRAM,
                 path.c_str());
  }
  // A member of a local is not moved implicitly; without the move the journal would be copied.
  return std::move(read.journal);
}

// The clock after a replay goes on from the program's last reading.
uint32_t LastReading(const host::Journal& journal, uint32_t otherwise) {
  // Searched from the end, passing over delays: if the last calls are a reading of 3600500 and
  // then a delay, the result is 3600500. A journal without any reading gives `otherwise`.
  for (auto r = journal.records.rbegin(); r != journal.records.rend(); ++r) {
    for (auto c = r->calls.rbegin(); c != r->calls.rend(); ++c) {
      if (!c->delay) return c->value;
    }
  }
  return otherwise;
}

// The recorder is built on `*file`, so `file` is declared first and destroyed last. Both are on
// the heap, so moving a Recording does not change their addresses.
struct Recording {
  std::unique_ptr<host::JournalFile> file;
  std::unique_ptr<host::JournalRecorder> recorder;
};

// A journal of the run in `path`: the replayed journal's lines first, when
// there is one. Its start time is the virtual clock's on the game's first
// day, so that the same run writes the same journal.
std::optional<Recording> Record(const std::string& path, pc::Host& live, const RunOptions& run,
                                uint32_t clockStart, const std::optional<host::Journal>& replay) {
  // The writer that produces the opening text is then handed to the recorder, so the lines to come
  // follow on from that text.
  host::JournalWriter writer;
  std::string text;
  if (replay) {
    text = host::FormatJournal(*replay, &writer);
  } else {
    char started[32];
    // Hundredths become whole seconds: 3723456 gives 10, 620 % 60 = 20 and 37234 % 60 = 34, so
    // "1993-01-01T10:20:34", the last 56 hundredths dropped.
    std::snprintf(started, sizeof started, "%s%02u:%02u:%02u", HEADLESS_JOURNAL_DAY,
                  clockStart / 360000, clockStart / 6000 % 60, clockStart / 100 % 60);
    text = writer.Header(StartFactsFor(run, false, started));
  }
  std::string problem;
  Recording recording;
  recording.file = host::CreateJournalFile(path, text, false, problem);
  if (!recording.file) {
    std::fprintf(stderr, "%s: %s\n", PROGRAM, problem.c_str());
    return std::nullopt;
  }
  recording.recorder = std::make_unique<host::JournalRecorder>(live, *recording.file, writer);
  recording.recorder->SetOpening(OPENING_WAIT_POINTS);
  return recording;
}

std::string CurrentDirectory() {
  std::string dir(4096, '\0');
  if (!getcwd(dir.data(), dir.size())) return ".";
  // getcwd leaves a terminated string in the 4096 bytes; the rest is cut off, or the string would
  // carry trailing nulls.
  dir.resize(std::strlen(dir.c_str()));
  return dir;
}

}  // namespace

int RunHeadless(const HeadlessOptions& options, const std::function<void()>& program,
                std::function<std::string()> state) {
  // A translation's set is a folder of its own, which may be missing as a
  // whole; the Russian set's files are the program's to check.
  if (lang::Info(options.language).dataFolder[0] != '\0' &&
      !HoldsGameData(options.dataDir, options.language)) {
    std::fprintf(stderr, "%s: no %s game data (%s) in %s\n", PROGRAM,
                 lang::Info(options.language).name, GameDataMarker(options.language).c_str(),
                 options.dataDir.c_str());
    return pc::EXIT_FATAL;
  }
  host::Script script;
  // Without a path the script stays default-made, and the run has no commands from it.
  if (!options.scriptPath.empty()) script = host::LoadScript(options.scriptPath);
  if (script.error) {
    std::fprintf(stderr, "%s\n", host::DescribeScriptError(*script.error).c_str());
    return script.error->unreadable ? host::HEADLESS_EXIT_NO_INPUT : host::HEADLESS_EXIT_BAD_SCRIPT;
  }
  RunOptions run;
  run.name = PROGRAM;
  run.dataDirectory = LanguageDirectory(options.dataDir, options.language);
  run.language = options.language;
  run.directoryFailure = host::HEADLESS_EXIT_NO_INPUT;
  run.heapBytes = options.heapBytes;
  run.mouse = !options.noMouse;
  run.program = program;

  std::optional<host::Journal> replay;
  if (!options.replayPath.empty()) {
    int failure = 0;
    // `run` must have its data directory and language by now, since the journal is checked against
    // facts taken from it.
    replay = ReadReplay(options.replayPath, run, failure);
    if (!replay) return failure;
  }
  host::HeadlessConfig config;
  config.clockStart = replay ? LastReading(*replay, options.clockStart) : options.clockStart;
  // Taken before the run, which works in the data directory.
  config.startDirectory = CurrentDirectory();
  config.state = std::move(state);
  host::HeadlessHost host(std::move(script.commands), std::move(config));

  std::optional<Recording> recording;
  if (!options.recordPath.empty()) {
    // `clockStart` counts here only without a replay; with one, the start time comes with the
    // replayed journal.
    recording = Record(options.recordPath, host, run, options.clockStart, replay);
    if (!recording) return host::HEADLESS_EXIT_OUTPUT_FAILED;
  }
  // The cast gives both arms the type pc::Host, so `after` refers to the recorder or the host
  // itself, not to a copy.
  pc::Host& after = recording ? static_cast<pc::Host&>(*recording->recorder) : host;
  if (!replay) {
    const int code = Run(after, run);
    if (recording) recording->recorder->Finish();
    return code;
  }
  const JournalRunResult result =
      RunJournal(*replay, after, recording ? recording->recorder.get() : nullptr, nullptr, run);
  if (recording) recording->recorder->Finish();
  // A program that strays from the journal, or ends before its end, gives this code in place of
  // its own, even if it ended with 0.
  if (!result.problem.empty()) {
    std::fprintf(stderr, "%s: %s: the program leaves the journal: %s\n", PROGRAM,
                 options.replayPath.c_str(), result.problem.c_str());
    return host::HEADLESS_EXIT_LEFT_JOURNAL;
  }
  return result.code;
}

int HeadlessMain(int argc, const char* const* argv, const GameDataSearch& defaultData,
                 const std::function<void()>& program, std::function<std::string()> state) {
  const std::string defaultDir = defaultData.directory.string();
  HeadlessArgs args = ParseHeadlessArgs(argc, argv, defaultDir);
  if (const std::optional<int> answer = AnswerWithoutRunning(
          PROGRAM, args.outcome, args.message, [&] { return HeadlessHelpText(defaultDir); })) {
    // A usage error gets the headless runner's own code; other answers, such as help, keep the one
    // they came with.
    return args.outcome == ArgsOutcome::UsageError ? host::HEADLESS_EXIT_USAGE : *answer;
  }
  // As bourse says it: which directory lacks the data, and who named it.
  const bool named = args.options.dataDir != defaultDir;
  // The comparison is by text: --data with the very path already found counts as not named, and
  // the earlier search result is used again.
  const GameDataSearch data = named ? FindGameData(args.options.dataDir, false) : defaultData;
  if (const std::string problem = GameDataProblem(data); !problem.empty()) {
    std::fprintf(stderr, "%s: %s\n", PROGRAM, problem.c_str());
    return pc::EXIT_FATAL;
  }
  return RunHeadless(args.options, program, std::move(state));
}

}  // namespace app
