/*
 * Gathers the game record, the time of day and a copy of the window stack, and returns them as one
 * JSON string.
 */
#include "shell/state_dump.h"

#include "platform/clock.h"
#include "shell/shell_state.h"
#include "shell/state_json.h"
#include "windows/window_manager.h"

namespace shell {
namespace {

WindowStackDump DumpWindowStack() {
  const win::WindowStack& stack = win::Windows().stack;
  WindowStackDump dump;
  dump.current = stack.currentWindow;
  dump.depth = stack.depth;
  // Levels count from 1 at the bottom, so entry 0 is skipped.
  for (int level = 1; level <= stack.depth; ++level) dump.stack.push_back(stack.entries[level]);
  return dump;
}

}  // namespace

std::string DumpState() {
  return StateToJson(Game(), pc::TimeOfDayHundredths(), DumpWindowStack());
}

}  // namespace shell
