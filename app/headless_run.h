// Everything bourse-headless does around the program itself.
#pragma once

#include <functional>
#include <string>

#include "app/game_data.h"
#include "app/headless_options.h"

namespace app {

// Reads and parses the script (relative to the current directory), makes
// the headless host with it and runs `program` on it (app::Run: in the data
// directory, with the heap and the mouse the options give). Returns the exit
// code: the program's (its return counts as Halt(0)), or the runner's own
// for a script that cannot be read or will not do, or a data directory it
// cannot enter (hosts/headless/headless_exit_codes.h), said on stderr.
int RunHeadless(const HeadlessOptions& options, const std::function<void()>& program,
                std::function<std::string()> state = {});

// The whole command line: --help, usage errors, the data directory (--data's,
// else `defaultData`, the one found for it) holding the game's data as for
// bourse, then RunHeadless.
int HeadlessMain(int argc, const char* const* argv, const GameDataSearch& defaultData,
                 const std::function<void()>& program, std::function<std::string()> state = {});

}  // namespace app
