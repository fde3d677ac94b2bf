// The program itself: start-up and the main loop, whatever host it runs on.
#pragma once

#include "shell/start_up.h"

namespace shell {

// Runs the whole program on the host in force. It leaves only through
// pc::Halt / pc::RunError (pc::ProgramExit), which the entry point catches.
void RunProgram(const StartOptions& options = {});

// One pass of the main loop: its wait point, then the input pass or the idle
// pass.
void MainLoopPass();

}  // namespace shell
