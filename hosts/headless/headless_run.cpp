/*
 * Runs a program under the scripted host and turns its end into an exit code. HeadlessMain parses
 * the arguments, and RunHeadless loads the script, enters the data directory, sets up the platform
 * and calls the program. The platform's settings are global, so they are in place before the
 * program starts.
 */
#include "hosts/headless/headless_run.h"

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <utility>

#include "hosts/headless/headless_host.h"
#include "hosts/headless/headless_script.h"
#include "platform/host_api.h"

namespace host {
namespace {

std::string CurrentDirectory() {
  std::string dir(4096, '\0');
  if (!getcwd(dir.data(), dir.size())) return ".";
  // getcwd ends the path with a NUL; the rest of the 4096 bytes is cut off.
  dir.resize(std::strlen(dir.c_str()));
  return dir;
}

// Unsets the host however the run ends.
struct HostInForce {
  explicit HostInForce(pc::Host& host) { pc::SetHost(&host); }
  ~HostInForce() { pc::SetHost(nullptr); }
};

}  // namespace

int RunHeadless(const HeadlessOptions& options, const std::function<void()>& program,
                std::function<std::string()> state) {
  // Loaded before chdir, so that a relative script path still counts from the caller's directory.
  Script script = LoadScript(options.scriptPath);
  if (script.error) {
    std::fprintf(stderr, "%s\n", DescribeScriptError(*script.error).c_str());
    return HEADLESS_EXIT_USAGE;
  }
  HeadlessConfig config;
  config.clockStart = options.clockStart;
  // Taken before chdir too: relative shot and state names resolve against it.
  config.startDirectory = CurrentDirectory();
  config.state = std::move(state);
  if (chdir(options.dataDir.c_str()) != 0) {
    std::fprintf(stderr, "bourse-headless: cannot enter the data directory %s: %s\n",
                 options.dataDir.c_str(), std::strerror(errno));
    return HEADLESS_EXIT_USAGE;
  }
  pc::SetHeapBudget(options.heapBytes);
  pc::ClearKeyboard();
  pc::MouseSetPresent(!options.noMouse);
  HeadlessHost host(std::move(script.commands), std::move(config));
  // Declared after host and so destroyed before it: the platform never keeps a pointer to a dead
  // host.
  HostInForce inForce(host);
  pc::InstallStopSignals();
  int code = 0;
  try {
    program();
    // A plain return takes the same way out as a halt, through the catch below.
    pc::Halt(0);
  } catch (const pc::ProgramExit& exit) {
    code = exit.code;
  }
  std::fflush(stdout);
  return code;
}

int HeadlessMain(int argc, const char* const* argv, const std::string& defaultDataDir,
                 const std::function<void()>& program, std::function<std::string()> state) {
  HeadlessArgs args = ParseHeadlessArgs(argc, argv, defaultDataDir);
  switch (args.outcome) {
    case HeadlessArgsOutcome::Help:
      std::fputs(HeadlessHelpText(defaultDataDir).c_str(), stdout);
      return 0;
    case HeadlessArgsOutcome::UsageError:
      std::fprintf(stderr, "bourse-headless: %s\nTry 'bourse-headless --help'.\n",
                   args.message.c_str());
      return HEADLESS_EXIT_USAGE;
    case HeadlessArgsOutcome::Run:
      break;
  }
  return RunHeadless(args.options, program, std::move(state));
}

}  // namespace host
