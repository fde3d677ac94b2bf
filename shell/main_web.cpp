// bourse on a web page: the data files are preloaded into the root of the
// virtual file system, which is where the program runs and writes its
// temporary files (all in memory).
#include <memory>

#include "platform/host/host_api.h"
#include "platform/host/web/web_host.h"
#include "platform/host/web/web_page.h"
#include "shell/run_on_host.h"

int main() {
  std::unique_ptr<pc::Host> host = pc::MakeWebHost();
  const int code = shell::RunOnHost(*host);
  pc::ShowProgramEndOnPage(code);
  return code;
}
