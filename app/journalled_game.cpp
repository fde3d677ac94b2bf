#include "app/journalled_game.h"

#include <cstdio>
#include <fstream>
#include <memory>
#include <sstream>
#include <utility>

#include "app/journal_run.h"
#include "hosts/journal/journal_store.h"
#include "shell/main_loop.h"

namespace app {
namespace {

namespace fs = std::filesystem;

class Session {
 public:
  Session(pc::Host& live, RunOptions run, const JournalledGame& game, host::JournalStore& store)
      : live_(live), run_(std::move(run)), game_(game), store_(store) {}

  int Play() {
    if (!game_.adopt.empty()) Adopt(game_.adopt);
    if (game_.choice != ResumeChoice::Resume) return NewGame(true);
    AwaitData();
    if (std::optional<host::Journal> old = Unfinished()) return Resume(std::move(*old));
    if (!store_.Locked()) Say("there is no unfinished game to resume; a new game starts");
    return NewGame(false);
  }

 private:
  void Say(const std::string& text) {
    std::fprintf(stderr, "%s: %s\n", std::string(run_.name).c_str(), text.c_str());
  }

  // The current journal, when it can be resumed here; one that cannot is
  // kept aside under a name that says why.
  std::optional<host::Journal> Unfinished() {
    std::optional<std::string> text = store_.ReadCurrent();
    if (!text) {
      if (!store_.Problem().empty()) Say(store_.Problem());
      return std::nullopt;
    }
    host::JournalRead read = host::ReadJournal(*text);
    const JournalCheck check = CheckJournal(read, Facts(false), false);
    if (check.problem.empty()) return std::move(read.journal);
    // Another language's game waits for a game in that language; this one
    // is kept with the others.
    if (check.reason == OTHER_LANGUAGE) {
      apart_ = true;
      Say(store_.CurrentPath().string() + ": the unfinished game there waits: " + check.problem +
          "; this game is kept in " + store_.GamesPath().string());
      return std::nullopt;
    }
    SetAside(read.journal.start.started, check.problem, check.reason);
    return std::nullopt;
  }

  void SetAside(const std::string& started, const std::string& problem, const std::string& reason) {
    const fs::path kept = store_.KeepCurrent(started, reason);
    Say(store_.CurrentPath().string() + ": " + problem + "; " +
        (kept.empty() ? store_.Problem() : "kept as " + kept.string()) + "; a new game starts");
  }

  host::StartFacts Facts(bool askResume) {
    return StartFactsFor(run_, askResume, host::LocalDateTime());
  }

  // A new game from power-on. After the title's key the unfinished game,
  // when `offer` and it is sound, is offered; until the answer the new
  // game's journal stays in memory.
  int NewGame(bool offer) {
    host::BufferedSink untilOpen;
    host::JournalRecorder recorder(live_, untilOpen, host::JournalWriter());
    recorder.HoldUntilBegun();
    recorder.SetOpening(OPENING_WAIT_POINTS);
    std::optional<host::Journal> old;
    host::StartFacts facts;
    bool resume = false;
    auto open = [&] {
      Open(facts.started, untilOpen.Take());
      untilOpen.Forward(Sink());
    };
    shell::StartOptions start;
    start.askResume = [&] {
      AwaitData();
      if (offer) old = Unfinished();
      if (old && game_.choice == ResumeChoice::New) {
        store_.KeepCurrent(old->start.started);
        old.reset();
      }
      facts = Facts(old.has_value());
      recorder.Begin(facts);
      if (!old) open();
      return old.has_value();
    };
    // A no keeps the old game with the finished ones, and the new game's
    // journal becomes the current one.
    start.resumeAnswered = [&](bool yes) {
      resume = yes;
      if (yes) return;
      store_.KeepCurrent(old->start.started);
      open();
    };
    RunOptions run = run_;
    run.program = [start] { shell::RunProgram(start); };
    const int code = Run(recorder, run);
    recorder.Finish();
    if (resume) {
      ResetForAnotherRun();
      return Resume(std::move(*old));
    }
    return Ended(code, recorder, facts.started);
  }

  void AwaitData() {
    if (game_.awaitData) game_.awaitData();
  }

  // `journal` becomes the current one; the current one goes to the others.
  void Adopt(const fs::path& journal) {
    std::error_code ec;
    if (fs::exists(store_.CurrentPath(), ec)) {
      const std::optional<std::string> text = store_.ReadCurrent();
      store_.KeepCurrent(text ? host::ReadJournal(*text).journal.start.started : "");
    }
    // Never over a current game that could not be kept.
    if (fs::exists(store_.CurrentPath(), ec)) {
      Say("cannot take " + journal.string() + ": " + store_.Problem());
      return;
    }
    fs::rename(journal, store_.CurrentPath(), ec);
    if (ec) Say("cannot take " + journal.string() + ": " + ec.message());
  }

  // The old game replayed from power-on without a picture, then on live
  // from its last wait point, its journal going on.
  int Resume(host::Journal old) {
    host::DropLastInput(old.records);
    host::JournalWriter writer;
    Open(old.start.started, host::FormatJournal(old, &writer));
    host::JournalRecorder recorder(live_, Sink(), writer);
    recorder.SetOpening(OPENING_WAIT_POINTS);
    recorder.SetPlayed();
    const JournalRunResult result = RunJournal(old, recorder, &recorder, nullptr, run_);
    recorder.Finish();
    if (result.problem.empty()) return Ended(result.code, recorder, old.start.started);
    file_.reset();
    SetAside(old.start.started, "it could not be resumed: " + result.problem, "diverged");
    ResetForAnotherRun();
    return NewGame(false);
  }

  // The journal's file from now on, holding `text` (the game is not kept
  // where it cannot be made).
  void Open(const std::string& started, const std::string& text) {
    file_ = store_.StartJournal(started, text, apart_);
    if (!file_) Say(store_.Problem() + "; the game goes on, not kept");
  }

  host::JournalSink& Sink() { return file_ ? static_cast<host::JournalSink&>(*file_) : discard_; }

  // A finished game goes to the kept ones; one with no play in it (only the
  // title) is not kept; any other stays to be resumed.
  int Ended(int code, const host::JournalRecorder& recorder, const std::string& started) {
    if (game_.ended) game_.ended(recorder.LastClock());
    if (!file_) return code;
    const fs::path path = file_->Path();
    file_.reset();
    if (!recorder.Played()) {
      store_.Remove(path);
    } else if (code == 0 && recorder.TextModeSeen() && path == store_.CurrentPath()) {
      store_.KeepCurrent(started);
    }
    return code;
  }

  pc::Host& live_;
  RunOptions run_;
  const JournalledGame& game_;
  host::JournalStore& store_;
  std::unique_ptr<host::JournalFile> file_;
  host::DiscardSink discard_;
  bool apart_ = false;  // this game is kept apart from the current one
};

std::optional<std::string> ReadWhole(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  if (!in) return std::nullopt;
  return text.str();
}

}  // namespace

int PlayJournalled(pc::Host& live, RunOptions run, const JournalledGame& game) {
  // Each run enters it again.
  if (!run.dataDirectory.empty()) run.dataDirectory = fs::absolute(run.dataDirectory);
  const std::string name(run.name);
  std::string problem = "no place for journals (neither XDG_STATE_HOME nor HOME is set)";
  if (game.directory) {
    host::JournalStore store(*game.directory, game.durable);
    if (store.Open()) {
      if (store.Locked()) {
        std::fprintf(stderr,
                     "%s: another bourse plays the unfinished game of %s; this game is kept in %s "
                     "when it ends\n",
                     name.c_str(), store.CurrentPath().c_str(), store.GamesPath().c_str());
      }
      return Session(live, run, game, store).Play();
    }
    problem = store.Problem();
  }
  std::fprintf(stderr, "%s: %s; the game is not kept\n", name.c_str(), problem.c_str());
  const int code = Run(live, run);
  if (game.ended) game.ended(0);
  return code;
}

int WatchJournal(pc::Host& live, host::ReplayView& view, RunOptions run, const fs::path& path) {
  const std::string name(run.name);
  const std::optional<std::string> text = ReadWhole(path);
  if (!text) {
    std::fprintf(stderr, "%s: cannot read the journal %s\n", name.c_str(), path.c_str());
    return pc::EXIT_FATAL;
  }
  const host::JournalRead read = host::ReadJournal(*text);
  const JournalCheck check = CheckJournal(read, StartFactsFor(run, false, ""), true);
  if (!check.problem.empty()) {
    std::fprintf(stderr, "%s: %s: %s\n", name.c_str(), path.c_str(), check.problem.c_str());
    return pc::EXIT_FATAL;
  }
  host::WatchPace pace(view, path.filename().string());
  host::WatchEnd end(live, pace);
  const JournalRunResult result = RunJournal(read.journal, end, nullptr, &pace, run);
  if (!result.problem.empty() && !pace.Stopped()) {
    std::fprintf(stderr, "%s: %s: the program leaves the journal: %s\n", name.c_str(), path.c_str(),
                 result.problem.c_str());
    return pc::EXIT_FATAL;
  }
  return result.code;
}

}  // namespace app
