// The run's private directory for its temporary files. Two games started in
// one directory (two players of one installation, parallel test runs) must
// not meet in each other's files, and no one else's file may be taken over
// through a name we use, so each run makes a directory of its own, mode
// 0700, on first use, and removes it on every way out.
#pragma once

#include <string>
#include <string_view>

namespace pc {

// The most distinct file names one run hands out.
inline constexpr int TEMP_FILES_MAX = 16;

// Sets `path` to where temporary file `name` goes in the run's directory,
// which the first call makes: "bourse-XXXXXX" in the current directory, or,
// where that is not writable, in $TMPDIR (else /tmp). The first call also
// adds the exit hook that removes it. Returns 0, or the DOS error of the
// current directory when no place takes a directory.
int TempFilePath(std::string_view name, std::string& path);

// The directory made, as an absolute path; empty while there is none.
std::string TempDirectory();

// Removes every file named so far, then the directory. Nothing happens while
// there is none; afterwards the next TempFilePath makes a new one.
void RemoveTempDirectory();

// The same for a signal handler: unlink and rmdir on paths prepared
// beforehand, nothing else (async-signal-safe).
void RemoveTempDirectoryFromSignal();

}  // namespace pc
