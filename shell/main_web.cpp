// bourse on a web page: the data files are preloaded into the root of the
// virtual file system, which is where the program runs and writes its
// temporary files (all in memory).
#include <memory>

#include "platform/host/host_api.h"
#include "platform/host/web/web_host.h"
#include "platform/host/web/web_page.h"
#include "platform/system.h"
#include "shell/main_loop.h"

int main() {
  std::unique_ptr<pc::Host> host = pc::MakeWebHost();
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
  pc::ShowProgramEndOnPage(code);
  return code;
}
