// The command line of bourse-headless.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/host_api.h"

namespace host {

inline constexpr int HEADLESS_EXIT_USAGE = 2;                    // bad option or script line
inline constexpr int HEADLESS_EXIT_OUTPUT_FAILED = 3;            // a shot or state file not written
inline constexpr uint32_t HEADLESS_DEFAULT_CLOCK = 10 * 360000;  // 10:00:00.00

struct HeadlessOptions {
  std::string dataDir;
  uint32_t clockStart = HEADLESS_DEFAULT_CLOCK;  // hundredths since midnight
  size_t heapBytes = pc::DEFAULT_HEAP_BUDGET;
  bool noMouse = false;
  std::string scriptPath;  // "-": standard input
};

enum class HeadlessArgsOutcome { Run, Help, UsageError };

struct HeadlessArgs {
  HeadlessArgsOutcome outcome = HeadlessArgsOutcome::UsageError;
  HeadlessOptions options;
  std::string message;  // what is wrong, for UsageError
};

// `defaultDataDir` is the build's data directory.
HeadlessArgs ParseHeadlessArgs(int argc, const char* const* argv, std::string_view defaultDataDir);
std::string HeadlessHelpText(std::string_view defaultDataDir);
// "HH:MM:SS.hh" -> hundredths since midnight; false if malformed.
bool ParseClock(std::string_view text, uint32_t& hundredths);

}  // namespace host
