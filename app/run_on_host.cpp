/*
 * Runs the shell on the given host and returns the code pc::ProgramExit carries, with no host set
 * afterwards.
 */
#include "app/run_on_host.h"

#include "platform/system.h"
#include "shell/main_loop.h"

namespace app {

int RunOnHost(pc::Host& host) {
  pc::SetHeapBudget(pc::DEFAULT_HEAP_BUDGET);
  pc::SetHost(&host);
  int code = 0;
  try {
    shell::RunProgram();
    pc::Halt(0);
  } catch (const pc::ProgramExit& exit) {
    code = exit.code;
  }
  pc::SetHost(nullptr);
  return code;
}

}  // namespace app
