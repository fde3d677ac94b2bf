// bourse: the game in a desktop window, run in its data directory (see
// app/game_data.h for where it looks). Where it finds no data it says so
// before any window opens.
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <stdexcept>
#include <string>

#include "app/desktop_options.h"
#include "app/game_data.h"
#include "app/run_on_host.h"
#include "hosts/sdl/sdl_host.h"
#include "platform/host_api.h"
#include "platform/system.h"

int main(int argc, char** argv) {
  const app::DesktopArgs args = app::ParseDesktopArgs(argc, argv);
  switch (args.outcome) {
    case app::DesktopArgsOutcome::Help:
      std::fputs(app::DesktopHelpText(app::GameDataPlaces(true)).c_str(), stdout);
      return 0;
    case app::DesktopArgsOutcome::Version:
      std::puts("bourse " BOURSE_VERSION);
      return 0;
    case app::DesktopArgsOutcome::UsageError:
      std::fprintf(stderr, "bourse: %s\nTry 'bourse --help'.\n", args.message.c_str());
      return app::DESKTOP_EXIT_USAGE;
    case app::DesktopArgsOutcome::Run:
      break;
  }
  const app::GameDataSearch data = app::FindGameData(args.dataDir, true);
  if (const std::string problem = app::GameDataProblem(data); !problem.empty()) {
    std::fprintf(stderr, "bourse: %s\n", problem.c_str());
    return pc::EXIT_FATAL;
  }
  if (chdir(data.directory.c_str()) != 0) {
    std::fprintf(stderr, "bourse: cannot enter the data directory %s: %s\n", data.directory.c_str(),
                 std::strerror(errno));
    return pc::EXIT_FATAL;
  }
  host::SdlHostOptions options;
  options.scale = args.scale;
  options.fullscreen = args.fullscreen;
  options.windowSize = args.windowSize;
  options.settingsFile = host::DefaultSettingsFile();
  std::unique_ptr<pc::Host> host;
  try {
    host = host::MakeSdlHost(options);
  } catch (const std::runtime_error& e) {
    std::fprintf(stderr, "bourse: %s\n", e.what());
    return pc::EXIT_FATAL;
  }
  return app::RunOnHost(*host);
}
