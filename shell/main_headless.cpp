// bourse-headless: the program on the scripted host, for tests, benchmarks
// and bug reports.
#include "platform/clock.h"
#include "platform/host/headless/headless_run.h"
#include "shell/main_loop.h"
#include "shell/shell_state.h"
#include "shell/state_json.h"
#include "windows/window_manager.h"

namespace {

WindowStackDump DumpWindowStack() {
  const win::WindowStack& stack = win::Windows().stack;
  WindowStackDump dump;
  dump.current = stack.currentWindow;
  dump.depth = stack.depth;
  for (int level = 1; level <= stack.depth; ++level) dump.stack.push_back(stack.entries[level]);
  return dump;
}

std::string DumpState() {
  return StateToJson(shell::Game(), pc::TimeOfDayHundredths(), DumpWindowStack());
}

}  // namespace

int main(int argc, char** argv) {
  return pc::HeadlessMain(argc, argv, BOURSE_DATA_DIR, shell::RunProgram, DumpState);
}
