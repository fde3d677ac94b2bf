#include "app/headless_run.h"

#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <utility>

#include "app/command_line.h"
#include "app/game_data.h"
#include "app/run.h"
#include "hosts/headless/headless_host.h"
#include "hosts/headless/headless_script.h"

namespace app {
namespace {

inline constexpr char PROGRAM[] = "bourse-headless";

std::string CurrentDirectory() {
  std::string dir(4096, '\0');
  if (!getcwd(dir.data(), dir.size())) return ".";
  dir.resize(std::strlen(dir.c_str()));
  return dir;
}

}  // namespace

int RunHeadless(const HeadlessOptions& options, const std::function<void()>& program,
                std::function<std::string()> state) {
  // A translation's set is a folder of its own, which may be missing as a
  // whole; the Russian set's files are the program's to check.
  if (lang::Info(options.language).dataFolder[0] != '\0' &&
      !HoldsGameData(options.dataDir, options.language)) {
    std::fprintf(stderr, "%s: no %s game data (%s) in %s\n", PROGRAM,
                 lang::Info(options.language).name, GameDataMarker(options.language).c_str(),
                 options.dataDir.c_str());
    return pc::EXIT_FATAL;
  }
  host::Script script = host::LoadScript(options.scriptPath);
  if (script.error) {
    std::fprintf(stderr, "%s\n", host::DescribeScriptError(*script.error).c_str());
    return script.error->unreadable ? host::HEADLESS_EXIT_NO_INPUT : host::HEADLESS_EXIT_BAD_SCRIPT;
  }
  host::HeadlessConfig config;
  config.clockStart = options.clockStart;
  config.startDirectory = CurrentDirectory();
  config.state = std::move(state);
  host::HeadlessHost host(std::move(script.commands), std::move(config));
  RunOptions run;
  run.name = PROGRAM;
  run.dataDirectory = LanguageDirectory(options.dataDir, options.language);
  run.language = options.language;
  run.directoryFailure = host::HEADLESS_EXIT_NO_INPUT;
  run.heapBytes = options.heapBytes;
  run.mouse = !options.noMouse;
  run.program = program;
  return Run(host, run);
}

int HeadlessMain(int argc, const char* const* argv, const GameDataSearch& defaultData,
                 const std::function<void()>& program, std::function<std::string()> state) {
  const std::string defaultDir = defaultData.directory.string();
  HeadlessArgs args = ParseHeadlessArgs(argc, argv, defaultDir);
  if (const std::optional<int> answer = AnswerWithoutRunning(
          PROGRAM, args.outcome, args.message, [&] { return HeadlessHelpText(defaultDir); })) {
    return args.outcome == ArgsOutcome::UsageError ? host::HEADLESS_EXIT_USAGE : *answer;
  }
  // As bourse says it: which directory lacks the data, and who named it.
  const bool named = args.options.dataDir != defaultDir;
  const GameDataSearch data = named ? FindGameData(args.options.dataDir, false) : defaultData;
  if (const std::string problem = GameDataProblem(data); !problem.empty()) {
    std::fprintf(stderr, "%s: %s\n", PROGRAM, problem.c_str());
    return pc::EXIT_FATAL;
  }
  return RunHeadless(args.options, program, std::move(state));
}

}  // namespace app
