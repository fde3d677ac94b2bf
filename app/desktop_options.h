// The command line of bourse, the game in a desktop window.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "hosts/view/view_rect.h"

namespace app {

inline constexpr int DESKTOP_EXIT_USAGE = 2;  // a bad option

enum class DesktopArgsOutcome { Run, Help, Version, UsageError };

struct DesktopArgs {
  DesktopArgsOutcome outcome = DesktopArgsOutcome::Run;
  std::string dataDir;  // --data's value, empty when not given
  // The window, for this run: --scale sharp|integer, --fullscreen, --window WxH.
  std::optional<host::ScaleMode> scale;
  bool fullscreen = false;
  std::optional<host::WindowSize> windowSize;
  std::string message;  // what is wrong, for UsageError
};

DesktopArgs ParseDesktopArgs(int argc, const char* const* argv);

// `places` are the directories searched for the data, in order.
std::string DesktopHelpText(const std::vector<std::filesystem::path>& places);

}  // namespace app
