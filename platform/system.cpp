/*
 * Ends the program and writes its text lines. RunError reports to stderr and the text screen and
 * then goes through Halt, so both ways out run the exit hooks, newest first, before ProgramExit is
 * thrown.
 */
#include "platform/system.h"

#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "platform/cp866.h"
#include "platform/graph.h"
#include "platform/shown_name.h"
#include "platform/text_screen.h"

namespace pc {
namespace {

std::vector<std::function<void()>>& ExitHooks() {
  static std::vector<std::function<void()>> hooks;
  return hooks;
}

}  // namespace

void Halt(int code) {
  // Each hook is taken off before it runs, so a hook that itself ends the
  // program does not run twice.
  auto& hooks = ExitHooks();
  while (!hooks.empty()) {
    std::function<void()> hook = std::move(hooks.back());
    hooks.pop_back();
    hook();
  }
  std::fflush(stdout);
  throw ProgramExit{code};
}

void RunError(int code, std::string_view fileName, std::string_view detail) {
  // Flushed first so that earlier output comes before the report when both streams share a
  // terminal.
  std::fflush(stdout);
  std::string report = "Runtime error " + std::to_string(code);
  if (!fileName.empty()) report += ": " + ShownName(fileName);
  if (!detail.empty()) report += ": " + std::string(detail);
  std::fprintf(stderr, "%s\n", report.c_str());
  std::fflush(stderr);
  if (!TextScreenInForce()) RestoreCrtMode();
  TextScreenWriteLn(Cp866(report));
  Halt(code);
}

void AddExitHook(std::function<void()> hook) {
  ExitHooks().push_back(std::move(hook));
}

void ClearExitHooks() {
  ExitHooks().clear();
}

void WriteLn(std::string_view cp866) {
  // Standard output gets the line as UTF-8, the text screen the code page 866 bytes as they came.
  std::string line = Cp866ToUtf8(cp866);
  line.push_back('\n');
  std::fwrite(line.data(), 1, line.size(), stdout);
  std::fflush(stdout);
  TextScreenWriteLn(cp866);
}

}  // namespace pc
