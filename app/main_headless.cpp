// bourse-headless: the program on the scripted host, for tests, benchmarks
// and bug reports. Its default data directory is BOURSE_DATA's, else the
// one found beside it; --data, parsed by the runner, overrides both.
#include "app/game_data.h"
#include "app/headless_run.h"
#include "app/state_dump.h"
#include "platform/standard_descriptors.h"
#include "shell/main_loop.h"

int main(int argc, char** argv) {
  pc::GuardStandardDescriptors();
  const app::GameDataSearch data = app::FindGameData("", false);
  const std::string dir = data.directory.empty() ? "." : data.directory.string();
  return app::HeadlessMain(
      argc, argv, dir, [] { shell::RunProgram(); }, app::DumpState);
}
