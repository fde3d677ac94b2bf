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
    if (arg == "--data" || arg.starts_with("--data=")) {
      std::string_view value;
      if (arg != "--data") {
        value = arg.substr(arg.find('=') + 1);
      } else if (i + 1 < argc) {
        value = argv[++i];
      }
      if (value.empty()) return Usage("--data needs a directory");
      args.dataDir = std::string(value);
      continue;
    }
    return Usage((arg.starts_with("-") ? "unknown option " : "unexpected argument ") +
                 std::string(arg));
  }
  return args;
}

std::string DesktopHelpText(const std::vector<std::filesystem::path>& places) {
  std::string text =
      "Usage: bourse [--data DIR]\n"
      "\n"
      "The stock-exchange game of 1993, in a window of its own.\n"
      "\n"
      "Options:\n"
      "  --data DIR  play with the data files in DIR\n"
      "  --help      this text\n"
      "  --version   the program's version and licence\n"
      "\n"
      "Data: the directory --data names, else the one " +
      std::string(DATA_VARIABLE) + " names, else the first\nof these that holds " +
      shell::EXCHANGE_PICTURE + ":\n";
  for (const std::filesystem::path& place : places) text += "  " + place.string() + "\n";
  text +=
      "The game runs in that directory; its temporary files go there, or to $TMPDIR\n"
      "(else /tmp) where it cannot write.\n"
      "\n"
      "Keys: F1 help, F2 reference, F3 companies, F4-F6 charts, F7 offers, F8 survey, F9 news,\n"
      "F10 end; Tab, arrows, PgUp, PgDn, Enter: orders; Esc closes; Alt+Enter or F11: "
      "fullscreen.\n";
  return text;
}

std::string DesktopVersionText(const std::string& version) {
  return "bourse " + version +
         "\n"
         "Copyright (C) 2026-2027 the bourse developers\n"
         "License GPLv2+: GNU GPL version 2 or later "
         "<https://gnu.org/licenses/old-licenses/gpl-2.0.html>.\n"
         "This is free software: you are free to change and redistribute it.\n"
         "There is NO WARRANTY, to the extent permitted by law.\n";
}

}  // namespace app
