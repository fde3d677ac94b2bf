#include "platform/system.h"

#include <cstdio>
#include <utility>
#include <vector>

#include "platform/cp866.h"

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

void RunError(int code, std::string_view fileName) {
  std::fflush(stdout);
  if (fileName.empty()) {
    std::fprintf(stderr, "Runtime error %d\n", code);
  } else {
    std::fprintf(stderr, "Runtime error %d: %.*s\n", code, static_cast<int>(fileName.size()),
                 fileName.data());
  }
  std::fflush(stderr);
  Halt(code);
}

void AddExitHook(std::function<void()> hook) {
  ExitHooks().push_back(std::move(hook));
}

void ClearExitHooks() {
  ExitHooks().clear();
}

void WriteLn(std::string_view cp866) {
  std::string line = Cp866ToUtf8(cp866);
  line.push_back('\n');
  std::fwrite(line.data(), 1, line.size(), stdout);
  std::fflush(stdout);
}

}  // namespace pc
