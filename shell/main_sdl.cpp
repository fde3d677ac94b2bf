// bourse: the game in a desktop window, run in its data directory (see
// shell/game_data.h for where it looks). Where it finds no data it says so
// before any window opens.
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <stdexcept>
#include <string>

#include "platform/host/host_api.h"
#include "platform/host/sdl/sdl_host.h"
#include "platform/standard_descriptors.h"
#include "platform/system.h"
#include "shell/desktop_options.h"
#include "shell/game_data.h"
#include "shell/run_on_host.h"

int main(int argc, char** argv) {
  pc::GuardStandardDescriptors();
  const shell::DesktopArgs args = shell::ParseDesktopArgs(argc, argv);
  // Help, version and usage errors return from inside the switch, ahead of the data search, so
  // they need no game data to be present; only Run goes on.
  switch (args.outcome) {
    case shell::DesktopArgsOutcome::Help:
      std::fputs(shell::DesktopHelpText(shell::GameDataPlaces(true)).c_str(), stdout);
      return 0;
    case shell::DesktopArgsOutcome::Version:
      std::puts("bourse " BOURSE_VERSION);
      return 0;
    case shell::DesktopArgsOutcome::UsageError:
      std::fprintf(stderr, "bourse: %s\nTry 'bourse --help'.\n", args.message.c_str());
      return shell::DESKTOP_EXIT_USAGE;
    case shell::DesktopArgsOutcome::Run:
      break;
  }
  const shell::GameDataSearch data = shell::FindGameData(args.dataDir, true);
  // An empty text is the sign that the search succeeded, so data.directory is used only past this
  // point.
  if (const std::string problem = shell::GameDataProblem(data); !problem.empty()) {
    std::fprintf(stderr, "bourse: %s\n", problem.c_str());
    return pc::EXIT_FATAL;
  }
  // The documents are named without a path, as in help.dat and main.dat, so the data directory
  // must be the working directory before the program runs.
  if (chdir(data.directory.c_str()) != 0) {
    std::fprintf(stderr, "bourse: cannot enter the data directory %s: %s\n", data.directory.c_str(),
                 std::strerror(errno));
    return pc::EXIT_FATAL;
  }
  std::unique_ptr<pc::Host> host;
  // Only a runtime_error from making the host becomes a message and EXIT_FATAL here; RunOnHost is
  // called outside this try.
  try {
    host = pc::MakeSdlHost();
  } catch (const std::runtime_error& e) {
    std::fprintf(stderr, "bourse: %s\n", e.what());
    return pc::EXIT_FATAL;
  }
  // `host` keeps ownership and is destroyed after the exit code has come back, so it outlives the
  // run.
  return shell::RunOnHost(*host);
}
