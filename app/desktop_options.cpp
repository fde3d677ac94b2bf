/*
 * Defines the desktop program's options as one table and derives the parser, the usage line and
 * the help from it. ParseDesktopArgs runs the table through ParseArgs, whose calls to the small
 * setters here fill DesktopOptions, and then checks the one rule that spans several options. The
 * help and version texts are only built as strings here; printing them is left to the caller.
 * DesktopLanguage works on the parsed options, so it comes after the parse.
 */
#include "app/desktop_options.h"

#include <cstdlib>
#include <string_view>

#include "app/game_data.h"
#include "shell/start_up.h"

namespace app {
namespace {

bool SetScale(DesktopOptions& options, std::string_view name) {
  // The optional carries the verdict: no value makes the setter return false, and ParseArgs stops
  // with the entry's refusal. When the option is given twice, the later value replaces the earlier
  // one.
  options.scale = host::ScaleModeNamed(name);
  return options.scale.has_value();
}

// The value has no name because a flag is handed an empty one. The setter cannot fail, so its
// table entry needs no refusal text.
bool SetFullscreen(DesktopOptions& options, std::string_view) {
  options.fullscreen = true;
  return true;
}

bool SetWindowSize(DesktopOptions& options, std::string_view text) {
  options.windowSize = host::WindowSizeNamed(text);
  return options.windowSize.has_value();
}

bool Choose(DesktopOptions& o, ResumeChoice choice) {
  // Ask stands for "neither given yet". "--new --new" passes, since the second choice equals the
  // first; "--new --resume" fails at the second, and "--resume --new" likewise, which is why both
  // table entries carry the same refusal.
  if (o.resume != ResumeChoice::Ask && o.resume != choice) return false;
  o.resume = choice;
  return true;
}

}  // namespace

CommandLine<DesktopOptions> DesktopCommandLine() {
  CommandLine<DesktopOptions> line;
  // An entry without an argument is a flag, and ParseArgs then refuses "--name=value" for it.
  // Entries whose ends is Help or Version have no set function: ParseArgs returns before it would
  // call one. Any other entry must have one, as it is called without a null check.
  line.options = {
      {.name = "--data",
       .argument = "DIR",
       .help = "play with the data files in DIR",
       .set = SetName<&DesktopOptions::dataDir>,
       .refusal = "--data needs a directory"},
      {.name = "--lang",
       .argument = LANGUAGE_ARGUMENT,
       .help = "play in Russian or English (default: the locale's language)",
       .set = SetLanguage<&DesktopOptions::language>,
       .refusal = LANGUAGE_REFUSAL},
      {.name = "--scale",
       .argument = "sharp|integer",
       .help = "sharp (the default): 4:3 at any size, by whole\n"
               "                         factors and one smooth step; integer: every pixel\n"
               "                         the same whole number of screen pixels",
       .set = SetScale,
       .refusal = "--scale needs sharp or integer"},
      {.name = "--fullscreen", .help = "start fullscreen", .set = SetFullscreen},
      {.name = "--window",
       .argument = "WxH",
       .help = "start with a window of W x H pixels",
       .set = SetWindowSize,
       .refusal = "--window needs a size WxH, such as 1280x960"},
      {.name = "--new",
       .help = "start a new game, keeping the unfinished one with the others",
       .set = [](DesktopOptions& o, std::string_view) { return Choose(o, ResumeChoice::New); },
       .refusal = "--new and --resume cannot both be given"},
      {.name = "--resume",
       .help = "go on with the unfinished game without asking",
       .set = [](DesktopOptions& o, std::string_view) { return Choose(o, ResumeChoice::Resume); },
       .refusal = "--new and --resume cannot both be given"},
      {.name = "--replay",
       .argument = "FILE",
       .help = "show the journal FILE as it was played, writing nothing",
       .set = SetName<&DesktopOptions::replayPath>,
       .refusal = "--replay needs a journal"},
      {.name = "--dump-state",
       .argument = "FILE",
       .help = "when the game ends, write its state to FILE as JSON",
       .set = SetName<&DesktopOptions::dumpState>,
       .refusal = "--dump-state needs a file name"},
      {.name = "--help", .help = "this text", .ends = ArgsOutcome::Help, .shortName = "-h"},
      {.name = "--version",
       .help = "the program's version and licence",
       .ends = ArgsOutcome::Version},
  };
  // The longest label, "--scale sharp|integer", has 21 characters and so gets two spaces before
  // its help. The continuation lines inside that option's help are indented by hand to the same
  // place, the 2 leading spaces plus 23, so they have to change together with this number.
  line.helpColumn = 23;
  return line;
}

DesktopArgs ParseDesktopArgs(int argc, const char* const* argv) {
  DesktopArgs args = ParseArgs(DesktopCommandLine(), argc, argv, DesktopOptions{});
  // Checked after the whole line is read, because the options may come in either order. Only a Run
  // outcome is tested, so an earlier error keeps its own message and --help or --version is still
  // answered. A resume choice other than Ask means --new or --resume was given.
  if (args.outcome == ArgsOutcome::Run && !args.options.replayPath.empty() &&
      args.options.resume != ResumeChoice::Ask) {
    args.outcome = ArgsOutcome::UsageError;
    args.message = "--replay cannot be given with --new or --resume";
  }
  return args;
}

std::string DesktopHelpText(const std::vector<std::filesystem::path>& places,
                            const std::filesystem::path& journals) {
  // The same table the parser uses, so an option added there shows up in the usage line and the
  // list without a change here.
  const CommandLine<DesktopOptions> line = DesktopCommandLine();
  std::string text = UsageLine("bourse", line) +
                     "\n"
                     "The stock-exchange game of 1993, in a window of its own.\n"
                     "\n"
                     "Options:\n" +
                     OptionsHelp(line) +
                     "\n"
                     "Language: --lang ru or --lang en; without it the locale decides (the first\n"
                     "of LC_ALL, LC_MESSAGES and LANG that is set): Russian for ru*, English\n"
                     "otherwise.\n"
                     "\n"
                     "Data: the directory --data names, else the one " +
                     std::string(DATA_VARIABLE) + " names, else the first\nof these that holds " +
                     "the language's set of data files (" + shell::EXCHANGE_PICTURE +
                     " for Russian,\nen/" + shell::EXCHANGE_PICTURE + " for English):\n";
  // One line per place, in the order given, which the text above promises is the order of the
  // search.
  for (const std::filesystem::path& place : places) text += "  " + place.string() + "\n";
  // An empty journals path is shown as the rule for the default place instead of a blank. Both
  // arms of that choice are std::string, so that the literals on either side can be joined to it
  // with +.
  text +=
      "The game runs in that set's directory; its temporary files go there, or to\n"
      "$TMPDIR (else /tmp) where it cannot write.\n"
      "\n"
      "The window's size, place and fullscreen are kept for the next game in\n"
      "$XDG_CONFIG_HOME/bourse/window.conf (else ~/.config/bourse/window.conf), with\n"
      "\"scale = sharp\" or \"scale = integer\"; the options win for the one game.\n"
      "\n"
      "Keys: F1 help, F2 reference, F3 companies, F4-F6 charts, F7 offers, F8 survey, F9 news,\n"
      "F10 end; Tab, arrows, PgUp, PgDn, Enter: orders; Esc closes; Scroll Lock (or F12) +\n"
      "arrows move a window, Enter or Esc drops it; Alt+Enter or F11: fullscreen.\n"
      "\n"
      "Every game is journalled as it is played, in " +
      (journals.empty() ? std::string("$XDG_STATE_HOME/bourse (else ~/.local/state/bourse)")
                        : journals.string()) +
      ",\n"
      "readable by you alone: current.journal is the unfinished game. Closing the window,\n"
      "a crash or a power cut loses at most the last key or click. At the next start the\n"
      "game asks after the title whether to go on with it: Д (or L) goes on exactly where\n"
      "you were, Н (or Y, Esc) starts a new game. Finished and abandoned games are kept in\n"
      "games/ there, the last 50 (the oldest removed first); a journal that is damaged,\n"
      "of a later format or of other data files is kept aside there under a name that\n"
      "says so, and a new game starts.\n"
      "\n"
      "--replay FILE keys: Space pauses and goes on, + and - double and halve the speed,\n"
      "Right steps to the next input while paused, Esc ends.\n"
      "To report a bug, send the game's journal: bourse-headless --replay FILE plays it\n"
      "again exactly, and takes shots and state dumps after it (bourse-headless --help).\n";
  return text;
}

lang::Language DesktopLanguage(const DesktopOptions& options) {
  if (options.language) return *options.language;
  // The order of the arguments is the order of precedence named in the help. getenv gives a null
  // pointer for a variable that is not set, and it is passed on as it is.
  return lang::LanguageOfLocale(std::getenv("LC_ALL"), std::getenv("LC_MESSAGES"),
                                std::getenv("LANG"));
}

std::string DesktopVersionText(const std::string& version) {
  // The text ends with its own newline, since AnswerWithoutRunning writes it with fputs, which
  // adds none.
  return "bourse " + version +
         "\n"
         "Copyright (C) 2026-2027 the bourse developers\n"
         "License GPLv2+: GNU GPL version 2 or later "
         "<https://gnu.org/licenses/old-licenses/gpl-2.0.html>.\n"
         "This is free software: you are free to change and redistribute it.\n"
         "There is NO WARRANTY, to the extent permitted by law.\n";
}

}  // namespace app
