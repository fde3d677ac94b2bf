// bourse on a web page: the data files are preloaded into the root of the
// virtual file system, which is where the program runs and writes its
// temporary files (all in memory).
#include <memory>

#include "app/run.h"
#include "hosts/web/web_host.h"
#include "hosts/web/web_page.h"
#include "platform/host_api.h"

int main() {
  std::unique_ptr<pc::Host> host = host::MakeWebHost();
  app::RunOptions options;
  options.dataDirectory = "/";
  const int code = app::Run(*host, options);
  host::ShowProgramEndOnPage(code);
  return code;
}
