// bourse: the game in a desktop window, in the language --lang or the
// locale chooses, run in that language's set of data files (see
// app/game_data.h for where it looks). Where it finds no data it says so
// before any window opens.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

#include "app/desktop_options.h"
#include "app/game_data.h"
#include "app/journalled_game.h"
#include "app/run.h"
#include "app/state_dump.h"
#include "hosts/journal/journal_store.h"
#include "hosts/sdl/sdl_host.h"
#include "lang/texts.h"
#include "platform/host_api.h"
#include "platform/standard_descriptors.h"
#include "platform/system.h"

int main(int argc, char** argv) {
  pc::GuardStandardDescriptors();
  const app::DesktopArgs args = app::ParseDesktopArgs(argc, argv);
  if (const std::optional<int> answer = app::AnswerWithoutRunning(
          "bourse", args.outcome, args.message,
          [] {
            return app::DesktopHelpText(app::GameDataPlaces(true),
                                        host::JournalDirectory().value_or(""));
          },
          [] { return app::DesktopVersionText(BOURSE_VERSION); })) {
    return *answer;
  }
  const lang::Language language = app::DesktopLanguage(args.options);
  const app::GameDataSearch data = app::FindGameData(args.options.dataDir, true, language);
  if (const std::string problem = app::GameDataProblem(data); !problem.empty()) {
    std::fprintf(stderr, "bourse: %s\n", problem.c_str());
    return pc::EXIT_FATAL;
  }
  host::SdlHostOptions hostOptions;
  // The game's name in the language of its texts.
  hostOptions.title = lang::TextsOf(language).windowTitle;
  hostOptions.scale = args.options.scale;
  hostOptions.fullscreen = args.options.fullscreen;
  hostOptions.windowSize = args.options.windowSize;
  hostOptions.settingsFile = host::DefaultSettingsFile();
  std::unique_ptr<pc::Host> host;
  try {
    host = host::MakeSdlHost(hostOptions);
  } catch (const std::runtime_error& e) {
    std::fprintf(stderr, "bourse: %s\n", e.what());
    return pc::EXIT_FATAL;
  }
  app::RunOptions options;
  options.dataDirectory = app::GameDataSet(data);
  options.language = language;
  if (!args.options.replayPath.empty()) {
    return app::WatchJournal(*host, host::SdlReplayView(*host), options, args.options.replayPath);
  }
  app::JournalledGame game;
  game.choice = args.options.resume;
  game.directory = host::JournalDirectory();
  // Named where it was started: the program runs in its data directory.
  if (!args.options.dumpState.empty()) {
    game.ended = [path = std::filesystem::absolute(args.options.dumpState)](uint32_t clock) {
      std::ofstream out(path, std::ios::binary);
      out << app::DumpStateAt(clock);
      if (!out) std::fprintf(stderr, "bourse: cannot write the state to %s\n", path.c_str());
    };
  }
  return app::PlayJournalled(*host, options, game);
}
