// The run's private directory for its temporary files. Two games started in
// one directory (two players of one installation, parallel test runs) must
// not meet in each other's files, and no one else's file may be taken over
// through a name we use, so each run makes a directory of its own, mode
// 0700, on first use, and removes it on every way out. A run that ends
// where no handler runs (SIGKILL, the OOM killer, a power cut) cannot: each
// directory holds a lock file that its run keeps locked (flock) while it
// lives, so a later run can tell a directory left behind from one in use.
#pragma once

#include <string>
#include <string_view>

namespace pc {

// The most distinct file names one run hands out.
inline constexpr int TEMP_FILES_MAX = 16;
// The longest file name a run hands out ("win10.trm" and the like): a place
// whose path leaves no room for it is not used.
inline constexpr size_t TEMP_NAME_MAX = 16;

// Sets `path` to where temporary file `name` goes in the run's directory,
// which the first call makes: "bourse-XXXXXX" in the current directory, or,
// where that is not writable, in $TMPDIR (an absolute path), else in /tmp.
// The first call also adds the exit hook that removes it. Where no place
// takes a directory, the program ends with the run-time error of the
// current directory, its line naming `name` and each place tried and why.
// Returns 0, or DOS_TOO_MANY_FILES past TEMP_FILES_MAX names.
int TempFilePath(std::string_view name, std::string& path);

// The directory made, as an absolute path; empty while there is none.
std::string TempDirectory();

// Removes every file named so far, then the directory. Nothing happens while
// there is none; afterwards the next TempFilePath makes a new one.
void RemoveTempDirectory();

// The same for a signal handler: unlink and rmdir on paths prepared
// beforehand, nothing else (async-signal-safe).
void RemoveTempDirectoryFromSignal();

// Removes the directories that ended runs left in the places TempFilePath
// uses: only this user's "bourse-XXXXXX" directories (never one reached
// through a link) whose lock file no process holds, with the files in them.
// A running game's directory, anyone else's, and one whose lock is not ours
// are left alone. At the start of a run.
void RemoveStaleTempDirectories();

}  // namespace pc
