// The command line of bourse, the game in a desktop window.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "app/command_line.h"
#include "app/journalled_game.h"
#include "hosts/view/view_rect.h"
#include "lang/language.h"

namespace app {

struct DesktopOptions {
  std::string dataDir;                     // --data's value, empty when not given
  std::optional<lang::Language> language;  // --lang's, none when not given
  // The window, for this run: --scale sharp|integer, --fullscreen, --window WxH.
  std::optional<host::ScaleMode> scale;
  bool fullscreen = false;
  std::optional<host::WindowSize> windowSize;
  ResumeChoice resume = ResumeChoice::Ask;  // --new, --resume
  std::string replayPath;                   // --replay
  std::string dumpState;                    // --dump-state
};

using DesktopArgs = ParsedArgs<DesktopOptions>;

// bourse's options, in the order its help lists them.
CommandLine<DesktopOptions> DesktopCommandLine();

DesktopArgs ParseDesktopArgs(int argc, const char* const* argv);

// `places` are the directories searched for the data, in order; `journals`
// where the journals live (empty: nowhere).
std::string DesktopHelpText(const std::vector<std::filesystem::path>& places,
                            const std::filesystem::path& journals);

// The language to play in: --lang's, else the locale's (LC_ALL,
// LC_MESSAGES, LANG: Russian for ru*, English otherwise).
lang::Language DesktopLanguage(const DesktopOptions& options);

// The version and the licence, as GNU programs give them.
std::string DesktopVersionText(const std::string& version);

}  // namespace app
