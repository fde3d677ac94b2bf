#include "app/desktop_options.h"

#include <string_view>

#include "app/game_data.h"
#include "shell/start_up.h"

namespace app {

namespace {

DesktopArgs Usage(std::string message) {
  DesktopArgs args;
  args.outcome = DesktopArgsOutcome::UsageError;
  args.message = std::move(message);
  return args;
}

}  // namespace

DesktopArgs ParseDesktopArgs(int argc, const char* const* argv) {
  DesktopArgs args;
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    if (arg == "--help" || arg == "-h") {
      args.outcome = DesktopArgsOutcome::Help;
      return args;
    }
    if (arg == "--version") {
      args.outcome = DesktopArgsOutcome::Version;
      return args;
    }
    if (arg == "--fullscreen") {
      args.fullscreen = true;
      continue;
    }
    // The options with a value, as "--name VALUE" or "--name=VALUE".
    auto valueOf = [&](std::string_view name, std::string_view& value) {
      if (arg == name) {
        if (i + 1 < argc) value = argv[++i];
        return true;
      }
      if (arg.starts_with(name) && arg.substr(name.size()).starts_with("=")) {
        value = arg.substr(name.size() + 1);
        return true;
      }
      return false;
    };
    std::string_view value;
    if (valueOf("--data", value)) {
      if (value.empty()) return Usage("--data needs a directory");
      args.dataDir = std::string(value);
      continue;
    }
    if (valueOf("--scale", value)) {
      args.scale = host::ScaleModeNamed(value);
      if (!args.scale) return Usage("--scale needs sharp or integer");
      continue;
    }
    if (valueOf("--window", value)) {
      args.windowSize = host::WindowSizeNamed(value);
      if (!args.windowSize) return Usage("--window needs a size WxH, such as 1280x960");
      continue;
    }
    return Usage((arg.starts_with("-") ? "unknown option " : "unexpected argument ") +
                 std::string(arg));
  }
  return args;
}

std::string DesktopHelpText(const std::vector<std::filesystem::path>& places) {
  std::string text =
      "Usage: bourse [--data DIR] [--scale sharp|integer] [--fullscreen] [--window WxH]\n"
      "\n"
      "The stock-exchange game of 1993, in a window of its own.\n"
      "\n"
      "Options:\n"
      "  --data DIR       play with the data files in DIR\n"
      "  --scale sharp    the picture 4:3 at any size, by whole factors and one smooth\n"
      "                   step (the default)\n"
      "  --scale integer  every pixel the same whole number of screen pixels\n"
      "  --fullscreen     start fullscreen\n"
      "  --window WxH     start with a window of W x H pixels\n"
      "  --help           this text\n"
      "  --version        the program's version\n"
      "\n"
      "Data: the directory --data names, else the one " +
      std::string(DATA_VARIABLE) + " names, else the first\nof these that holds " +
      shell::EXCHANGE_PICTURE + ":\n";
  for (const std::filesystem::path& place : places) text += "  " + place.string() + "\n";
  text +=
      "The game runs in that directory; its temporary files go there, or to $TMPDIR\n"
      "(else /tmp) where it cannot write.\n"
      "\n"
      "The window's size, place and fullscreen are kept for the next game in\n"
      "$XDG_CONFIG_HOME/bourse/window.conf (else ~/.config/bourse/window.conf), with\n"
      "\"scale = sharp\" or \"scale = integer\"; the options win for the one game.\n"
      "\n"
      "Keys: F1 help, F2 reference, F3 companies, F4-F6 charts, F7 offers, F8 survey, F9 news,\n"
      "F10 end; Tab, arrows, PgUp, PgDn, Enter: orders; Esc closes; Alt+Enter or F11: "
      "fullscreen.\n";
  return text;
}

}  // namespace app
