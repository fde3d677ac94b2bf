// bourse: the game in a desktop window, with its data files in the current
// directory.
#include <cstdio>
#include <memory>
#include <stdexcept>

#include "platform/host/host_api.h"
#include "platform/host/sdl/sdl_host.h"
#include "platform/system.h"
#include "shell/main_loop.h"

int main() {
  std::unique_ptr<pc::Host> host;
  try {
    host = pc::MakeSdlHost();
  } catch (const std::runtime_error& e) {
    std::fprintf(stderr, "bourse: %s\n", e.what());
    return pc::EXIT_FATAL;
  }
  pc::SetHeapBudget(pc::DEFAULT_HEAP_BUDGET);
  pc::SetHost(host.get());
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
