// bourse: the game in a desktop window, run in the current directory when it
// holds the game's data, else in the data directory of its installation (or
// build), else in the current directory all the same.
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <stdexcept>

#include "platform/host/host_api.h"
#include "platform/host/sdl/sdl_host.h"
#include "platform/system.h"
#include "shell/game_data.h"
#include "shell/run_on_host.h"

int main() {
  if (const std::filesystem::path data =
          shell::CurrentDirectoryHoldsGameData() ? std::filesystem::path() : shell::FindGameData();
      !data.empty() && chdir(data.c_str()) != 0) {
    std::fprintf(stderr, "bourse: cannot enter the data directory %s: %s\n", data.c_str(),
                 std::strerror(errno));
    return pc::EXIT_FATAL;
  }
  std::unique_ptr<pc::Host> host;
  try {
    host = pc::MakeSdlHost();
  } catch (const std::runtime_error& e) {
    std::fprintf(stderr, "bourse: %s\n", e.what());
    return pc::EXIT_FATAL;
  }
  return shell::RunOnHost(*host);
}
