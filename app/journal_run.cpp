/*
 * Decides whether a journal fits this program and its data, and runs the program from one. Callers
 * take the facts of their own setup from StartFactsFor and hand them to CheckJournal. RunJournal
 * does not check again, so it must be given only a journal that passed.
 */
#include "app/journal_run.h"

#include "app/data_set.h"
#include "lang/language.h"
#include "platform/machine_reset.h"
#include "shell/main_loop.h"
#include "shell/program_reset.h"

namespace app {

std::string ProgramVersion() {
  return BOURSE_VERSION;
}

host::StartFacts StartFactsFor(const RunOptions& run, bool askResume, const std::string& started) {
  host::StartFacts facts;
  facts.version = ProgramVersion();
  // An empty data directory stands for the current one.
  facts.dataSet = DataSetIdentity(run.dataDirectory.empty() ? "." : run.dataDirectory);
  facts.heapBytes = run.heapBytes;
  facts.mouse = run.mouse;
  facts.language = lang::Info(run.language).code;
  facts.askedResume = askResume;
  facts.started = started;
  return facts;
}

JournalCheck CheckJournal(const host::JournalRead& read, const host::StartFacts& here,
                          bool otherVersions) {
  // Faults in reading come first; the start facts are compared only for a sound journal.
  switch (read.fault) {
    case host::JournalFault::Sound:
      break;
    case host::JournalFault::Foreign:
      return {read.problem, "foreign"};
    case host::JournalFault::FutureVersion:
      return {read.problem, "future"};
    case host::JournalFault::Damaged:
      return {read.problem, "damaged"};
  }
  const host::StartFacts& start = read.journal.start;
  // Tested before the data set, because a translation has its own data folder and would differ
  // there too. Callers rely on OTHER_LANGUAGE to leave an unfinished game waiting instead of
  // setting it aside.
  if (start.language != here.language) {
    return {"it was played in the game's \"" + start.language + "\" texts (this game plays in \"" +
                here.language + "\": give --lang " + start.language + ")",
            OTHER_LANGUAGE};
  }
  if (start.dataSet != here.dataSet) {
    return {"it was recorded with other data files (" + start.dataSet + ", these are " +
                here.dataSet + ")",
            "other-data"};
  }
  if (!otherVersions && start.version != here.version) {
    return {"it was recorded by bourse " + start.version + " (this is " + here.version + ")",
            "other-version"};
  }
  return {};
}

JournalRunResult RunJournal(const host::Journal& journal, pc::Host& after,
                            host::JournalRecorder* recorder, host::ReplayPace* pace,
                            RunOptions run) {
  host::JournalPlayer player(journal.records, after, recorder, pace);
  shell::StartOptions start;
  // The recorded answer is given again, so the program takes the same branch as when it was
  // played.
  start.askResume = [asked = journal.start.askedResume] { return asked; };
  // A journal goes on only after a no: after a yes the old game went on.
  start.resumeAnswered = [&player](bool yes) {
    if (yes) player.Diverge("the journal answers yes to the resume question");
  };
  // The journal's heap and mouse replace the caller's; `run` is a copy, so the caller's options
  // stay as they were.
  run.heapBytes = journal.start.heapBytes;
  run.mouse = journal.start.mouse;
  run.program = [start] { shell::RunProgram(start); };
  JournalRunResult result;
  result.code = Run(player, run);
  result.problem = player.Problem();
  // No divergence is not enough: a program that exits with records still to be played has not
  // reached the live host, and that is reported as a problem too.
  if (result.problem.empty() && !player.HandedOver()) {
    result.problem = "the program ended (exit code " + std::to_string(result.code) + ") before " +
                     player.NextLine() + ", the journal's end is not reached";
  }
  return result;
}

void ResetForAnotherRun() {
  pc::ResetMachine();
  shell::ResetProgram();
}

}  // namespace app
