// bourse-headless: the program on the scripted host, for tests, benchmarks
// and bug reports.
#include "platform/host/headless/headless_run.h"
#include "shell/main_loop.h"
#include "shell/state_dump.h"

int main(int argc, char** argv) {
  return pc::HeadlessMain(argc, argv, BOURSE_DATA_DIR, shell::RunProgram, shell::DumpState);
}
