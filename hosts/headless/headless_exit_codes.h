// bourse-headless's exit codes: the program's own, and the runner's own
// failures, which keep clear of every code the program can end with (0, 1,
// the numbers of its run-time errors, 128 + n after signal n) so that a
// caller can tell them apart. The runner's are the sysexits numbers of what
// they mean.
#pragma once

#include <iterator>
#include <string>

#include "platform/host_api.h"

namespace host {

inline constexpr int HEADLESS_EXIT_USAGE = 64;         // a bad option
inline constexpr int HEADLESS_EXIT_BAD_SCRIPT = 65;    // a bad or too long script, a key never read
inline constexpr int HEADLESS_EXIT_NO_INPUT = 66;      // the script or data directory unreadable
inline constexpr int HEADLESS_EXIT_LEFT_JOURNAL = 70;  // the program left the journal replayed
inline constexpr int HEADLESS_EXIT_OUTPUT_FAILED = 73;  // a shot or state file not written

// 128 + n after signal n, as the shell tells it.
inline constexpr int SIGNAL_EXIT_FIRST = 129;
inline constexpr int SIGNAL_EXIT_LAST = 128 + 64;

struct ExitCodeMeaning {
  pc::CodeRange codes[std::size(pc::RUN_ERROR_NUMBERS)];  // the unused ones empty
  const char* meaning;
  const char* shown = nullptr;  // how the table shows the codes, where not by their ranges
};

// Every exit code bourse-headless can end with and what it means, for
// --help, the manual page and whoever reads a run's status (the soak).
inline constexpr ExitCodeMeaning HEADLESS_EXIT_CODES[] = {
    {{{0, 0}}, "the script was used up, or the game was ended by the player's choice"},
    {{{pc::EXIT_FATAL, pc::EXIT_FATAL}},
     "a data file missing or damaged, or no game data in the data directory"},
    {{pc::RUN_ERROR_NUMBERS[0], pc::RUN_ERROR_NUMBERS[1], pc::RUN_ERROR_NUMBERS[2],
      pc::RUN_ERROR_NUMBERS[3]},
     "a run-time error of the program: the DOS error number, the file named"},
    {{{HEADLESS_EXIT_USAGE, HEADLESS_EXIT_USAGE}}, "a bad option"},
    {{{HEADLESS_EXIT_BAD_SCRIPT, HEADLESS_EXIT_BAD_SCRIPT}},
     "a bad script line, a script too long, a key the program never reads, or a journal refused"},
    {{{HEADLESS_EXIT_NO_INPUT, HEADLESS_EXIT_NO_INPUT}},
     "the script, the journal or the data directory cannot be read"},
    {{{HEADLESS_EXIT_LEFT_JOURNAL, HEADLESS_EXIT_LEFT_JOURNAL}},
     "the program left the journal it was replayed from (the line named)"},
    {{{HEADLESS_EXIT_OUTPUT_FAILED, HEADLESS_EXIT_OUTPUT_FAILED}},
     "a shot, state or journal file cannot be written"},
    {{{SIGNAL_EXIT_FIRST, SIGNAL_EXIT_LAST}}, "signal n ended the run", "128+n"},
};

constexpr bool TheProgramsOwn(int code) {
  return code == 0 || code == pc::EXIT_FATAL || pc::IsRunErrorNumber(code) ||
         code >= SIGNAL_EXIT_FIRST;
}
static_assert(!TheProgramsOwn(HEADLESS_EXIT_USAGE) && !TheProgramsOwn(HEADLESS_EXIT_BAD_SCRIPT) &&
              !TheProgramsOwn(HEADLESS_EXIT_NO_INPUT) &&
              !TheProgramsOwn(HEADLESS_EXIT_LEFT_JOURNAL) &&
              !TheProgramsOwn(HEADLESS_EXIT_OUTPUT_FAILED));

// What `code` means, by the table; empty for a code it lacks.
std::string HeadlessExitMeaning(int code);
// The codes of a row as the table shows them: "2-5, 80, 100-105, 203-204".
std::string ShownCodes(const ExitCodeMeaning& row);

}  // namespace host
