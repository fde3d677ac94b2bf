// What an entry point does around the program: its host in force for the
// whole run, and the program's exit turned into the exit code.
#pragma once

#include "platform/host_api.h"

namespace app {

// Runs the whole program on `host` with the default heap; returns the exit
// code (the program's return counts as Halt(0)). Entry points call it; it is
// the one place outside the headless runner that catches pc::ProgramExit.
int RunOnHost(pc::Host& host);

}  // namespace app
