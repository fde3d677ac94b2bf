// bourse-headless: the program on the scripted host, for tests, benchmarks
// and bug reports. Its default data directory is BOURSE_DATA's, else the
// one found beside it; --data, parsed by the runner, overrides both.
#include "platform/host/headless/headless_run.h"
#include "platform/standard_descriptors.h"
#include "shell/game_data.h"
#include "shell/main_loop.h"
#include "shell/state_dump.h"

int main(int argc, char** argv) {
  pc::GuardStandardDescriptors();
  const shell::GameDataSearch data = shell::FindGameData("", false);
  const std::string dir = data.directory.empty() ? "." : data.directory.string();
  return pc::HeadlessMain(argc, argv, dir, shell::RunProgram, shell::DumpState);
}
