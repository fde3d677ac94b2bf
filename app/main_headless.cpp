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
  return app::HeadlessMain(
      argc, argv, app::FindGameData("", false), [] { shell::RunProgram(); }, app::DumpState);
}
