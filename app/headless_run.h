// Everything bourse-headless does around the program itself.
#pragma once

#include <functional>
#include <string>

#include "app/headless_options.h"

namespace app {

// Reads and parses the script (relative to the current directory), makes
// the headless host with it and runs `program` on it (app::Run: in the data
// directory, with the heap and the mouse the options give). Returns the exit
// code: the program's (its return counts as Halt(0)), or 2 for a script or
// directory error, reported on stderr.
int RunHeadless(const HeadlessOptions& options, const std::function<void()>& program,
                std::function<std::string()> state = {});

// The whole command line: --help, usage errors, then RunHeadless.
int HeadlessMain(int argc, const char* const* argv, const std::string& defaultDataDir,
                 const std::function<void()>& program, std::function<std::string()> state = {});

}  // namespace app
