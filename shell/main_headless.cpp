// bourse-headless: the program on the scripted host, for tests, benchmarks
// and bug reports.
#include "platform/host/headless/headless_run.h"
#include "shell/game_data.h"
#include "shell/main_loop.h"
#include "shell/state_dump.h"

int main(int argc, char** argv) {
  std::filesystem::path data = shell::FindGameData();
  if (data.empty()) data = ".";
  return pc::HeadlessMain(argc, argv, data.string(), shell::RunProgram, shell::DumpState);
}
