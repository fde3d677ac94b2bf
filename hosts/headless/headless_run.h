// Everything bourse-headless does around the program itself.
#pragma once

#include <functional>
#include <string>

#include "hosts/headless/headless_options.h"

namespace host {

// Reads and parses the script (relative to the current directory), changes
// to the data directory, sets the heap budget and the mouse driver, installs
// the headless host and the stop signals, and runs `program` under it.
// Returns the exit code: the program's (its return counts as Halt(0)), or
// HEADLESS_EXIT_USAGE for a script or directory error, reported on stderr.
int RunHeadless(const HeadlessOptions& options, const std::function<void()>& program,
                std::function<std::string()> state = {});

// The whole command line: --help, usage errors, then RunHeadless.
int HeadlessMain(int argc, const char* const* argv, const std::string& defaultDataDir,
                 const std::function<void()>& program, std::function<std::string()> state = {});

}  // namespace host
