/*
 * Turns one run of a program into an exit code. The process-wide settings are made first, then the
 * host is in force for the inner block alone, and the program's exit arrives there as an
 * exception.
 */
#include "app/run.h"

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>

#include "platform/shown_name.h"

namespace app {
namespace {

// Unsets the host however the run ends.
struct HostInForce {
  explicit HostInForce(pc::Host& host) { pc::SetHost(&host); }
  ~HostInForce() { pc::SetHost(nullptr); }
  HostInForce(const HostInForce&) = delete;
  HostInForce& operator=(const HostInForce&) = delete;
};

}  // namespace

int Run(pc::Host& host, const RunOptions& options) {
  // The name is a string_view, which need not end in a null, so %s gets a copy.
  const std::string name(options.name);
  if (!options.dataDirectory.empty() && chdir(options.dataDirectory.c_str()) != 0) {
    std::fprintf(stderr, "%s: cannot enter the data directory %s: %s\n", name.c_str(),
                 pc::ShownName(options.dataDirectory.string()).c_str(), std::strerror(errno));
    return options.directoryFailure;
  }
  lang::SetLanguage(options.language);
  pc::SetHeapBudget(options.heapBytes);
  pc::ClearKeyboard();
  pc::MouseSetPresent(options.mouse);
  pc::InstallStopSignals();
  int code = 0;
  {
    // Unset at the closing brace, after the catch has stored the code.
    HostInForce inForce(host);
    try {
      options.program();
      pc::Halt(0);
    } catch (const pc::ProgramExit& exit) {
      code = exit.code;
    }
  }
  std::fflush(stdout);
  return code;
}

}  // namespace app
