// The one way every program runs: bourse, bourse-headless and the web page
// each make their host and hand it here with what their options say.
#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <string_view>

#include "lang/language.h"
#include "platform/host_api.h"
#include "shell/main_loop.h"

namespace app {

struct RunOptions {
  std::string_view name = "bourse";  // the program's name, which starts its messages
  // The program runs in it (its data files are read and its temporary files
  // made there); empty: where it was started.
  std::filesystem::path dataDirectory;
  int directoryFailure = pc::EXIT_FATAL;  // the exit code when it cannot be entered
  size_t heapBytes = pc::DEFAULT_HEAP_BUDGET;
  // The language the program's own texts are in (its data files are the
  // data directory's: the set of the same language).
  lang::Language language = lang::Language::Russian;
  bool mouse = true;  // whether a mouse driver is installed
  // The whole program; a test's driver may run a piece of its own instead.
  std::function<void()> program = [] { shell::RunProgram(); };
};

// Enters the data directory, sets the language, the heap budget and the
// mouse's presence, installs the stop signals, and runs the program with
// `host` in force, unset again however the run ends. Returns the exit code: the program's
// (its return counts as Halt(0)), or `directoryFailure`, said on stderr. The
// one place that catches pc::ProgramExit.
int Run(pc::Host& host, const RunOptions& options);

}  // namespace app
