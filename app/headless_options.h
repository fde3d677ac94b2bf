// The command line of bourse-headless.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "app/command_line.h"
#include "lang/language.h"
#include "platform/host_api.h"

namespace app {

inline constexpr uint32_t HEADLESS_DEFAULT_CLOCK = 10 * 360000;  // 10:00:00.00

struct HeadlessOptions {
  std::string dataDir;
  uint32_t clockStart = HEADLESS_DEFAULT_CLOCK;  // hundredths since midnight
  size_t heapBytes = pc::DEFAULT_HEAP_BUDGET;
  bool noMouse = false;
  lang::Language language = lang::Language::Russian;  // of the texts and the data set
  std::string scriptPath;  // "-": standard input; empty: none (with --replay)
  std::string replayPath;  // --replay: the journal the program is run from first
  std::string recordPath;  // --record: where the run's journal is written
  bool clockGiven = false, heapGiven = false;
};

using HeadlessArgs = ParsedArgs<HeadlessOptions>;

// bourse-headless's options, in the order its help lists them; `defaultDataDir`
// is the data directory found for it.
CommandLine<HeadlessOptions> HeadlessCommandLine(std::string_view defaultDataDir);

HeadlessArgs ParseHeadlessArgs(int argc, const char* const* argv, std::string_view defaultDataDir);
std::string HeadlessHelpText(std::string_view defaultDataDir);
// "HH:MM:SS.hh" -> hundredths since midnight; false if malformed.
bool ParseClock(std::string_view text, uint32_t& hundredths);

}  // namespace app
