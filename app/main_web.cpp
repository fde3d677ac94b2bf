// bourse on a web page, in the language the page chose: the data files are
// preloaded into the root of the virtual file system (a translation's into
// its folder there, /en), which is where the program runs and writes its
// temporary files (all in memory). Every game is journalled in the
// browser's storage and an unfinished one is offered at the next visit, as
// on the desktop (app/journalled_game.h); a journal dropped onto the page
// is taken as the current game. A new game from the end screen runs the
// program again in the same page, from power-on.
#include <filesystem>
#include <memory>

#include "app/journalled_game.h"
#include "app/run.h"
#include "hosts/journal/journal_store.h"
#include "hosts/web/web_host.h"
#include "hosts/web/web_page.h"
#include "hosts/web/web_storage.h"
#include "lang/language.h"
#include "platform/host_api.h"
#include "platform/machine_reset.h"
#include "shell/program_reset.h"

namespace {

// In the browser's storage; the page's host.js names the same.
constexpr char STATE_DIR[] = "/state";
constexpr char JOURNAL_DIR[] = "/state/bourse";
// Where the page writes a journal dropped onto it before it loads again.
constexpr char DROPPED_JOURNAL[] = "/state/bourse/dropped.journal";

}  // namespace

int main() {
  host::OpenBrowserStorage(STATE_DIR);
  host::SetJournalsSaved(host::SaveBrowserStorage);
  for (;;) {
    std::unique_ptr<pc::Host> host = host::MakeWebHost();
    app::RunOptions options;
    const lang::Language language =
        lang::LanguageNamed(host::PageLanguage()).value_or(lang::Language::Russian);
    options.language = language;
    options.dataDirectory = std::filesystem::path("/") / lang::Info(language).dataFolder;
    app::JournalledGame game;
    game.directory = JOURNAL_DIR;
    game.awaitData = host::AwaitDataOnPage;
    std::error_code ec;
    if (std::filesystem::exists(DROPPED_JOURNAL, ec)) {
      game.adopt = DROPPED_JOURNAL;
      game.choice = app::ResumeChoice::Resume;
    }
    host::ShowProgramEndOnPage(app::PlayJournalled(*host, options, game));
    host.reset();
    host::WaitForNewGameOnPage();
    pc::ResetMachine();
    shell::ResetProgram();
  }
}
