// What every program does with a journal of play (JOURNAL.md): the start
// facts of a game, whether a journal fits this program and data, and the
// program run from a journal, then on the live host from its end.
#pragma once

#include <string>

#include "app/run.h"
#include "hosts/journal/journal_format.h"
#include "hosts/journal/journal_player.h"
#include "hosts/journal/journal_recorder.h"

namespace app {

// The wait points whose input alone makes no game worth keeping: the title's
// key and the answer to the resume question.
inline const std::vector<std::string> OPENING_WAIT_POINTS = {"title", "resume"};

std::string ProgramVersion();

// The facts a game started with `run` records; `started` is the local date
// and time it says it started (a journal's `started`).
host::StartFacts StartFactsFor(const RunOptions& run, bool askResume, const std::string& started);

// The reason of a journal played in another language than this game's.
inline constexpr char OTHER_LANGUAGE[] = "other-language";

struct JournalCheck {
  std::string problem;  // what is wrong, empty when the journal can be replayed here
  std::string reason;   // one word for the name it is kept aside under
};

// Whether a journal as read can be replayed with this program and the data
// set `here` names. A journal of another version of the program fits only
// when `otherVersions`.
JournalCheck CheckJournal(const host::JournalRead& read, const host::StartFacts& here,
                          bool otherVersions);

struct JournalRunResult {
  int code = 0;
  std::string problem;  // the program left the journal: where and how
};

// Runs the program from power-on as `journal` says, with its heap and its
// mouse, then on `after` from the journal's end (`recorder`, when it is
// `after`, goes on with the same journal). `pace` shows the replay as it
// was played. The data directory is `run`'s.
JournalRunResult RunJournal(const host::Journal& journal, pc::Host& after,
                            host::JournalRecorder* recorder, host::ReplayPace* pace,
                            RunOptions run);

// The virtual PC and the program back to power-on, for another run in the
// same process.
void ResetForAnotherRun();

}  // namespace app
