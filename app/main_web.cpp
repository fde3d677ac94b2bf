// bourse on a web page, in the language the page chose: the data files are
// preloaded into the root of the virtual file system (a translation's into
// its folder there, /en), which is where the program runs and writes its
// temporary files (all in memory). A new game from the end screen runs the
// program again in the same page, from power-on.
#include <filesystem>
#include <memory>

#include "app/run.h"
#include "hosts/web/web_host.h"
#include "hosts/web/web_page.h"
#include "lang/language.h"
#include "platform/host_api.h"
#include "platform/machine_reset.h"
#include "shell/program_reset.h"

int main() {
  for (;;) {
    std::unique_ptr<pc::Host> host = host::MakeWebHost();
    app::RunOptions options;
    const lang::Language language =
        lang::LanguageNamed(host::PageLanguage()).value_or(lang::Language::Russian);
    options.language = language;
    options.dataDirectory = std::filesystem::path("/") / lang::Info(language).dataFolder;
    host::ShowProgramEndOnPage(app::Run(*host, options));
    host.reset();
    host::WaitForNewGameOnPage();
    pc::ResetMachine();
    shell::ResetProgram();
  }
}
