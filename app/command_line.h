// The command-line reader of both programs. Each program gives one table of
// its options (name, argument, help text, what it sets) and, where it takes
// one, its operand; the reader walks the arguments by it, and the usage line
// and the help's list of options are made from the same table.
//
// Options are read in order: "--name value" or "--name=value" where the
// option takes an argument; a flag takes none ("--flag=x" is unknown). The
// first bad argument is the answer, and so are --help and --version where
// they come before one. "-" alone is an operand (standard input).
#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "lang/language.h"

namespace app {

// The exit code of a bad option or operand.
inline constexpr int EXIT_USAGE = 2;

enum class ArgsOutcome { Run, Help, Version, UsageError };

template <typename Settings>
struct Option {
  std::string_view name = {};      // "--data"
  std::string_view argument = {};  // "DIR", as the help shows it; empty: a flag
  std::string help = {};           // what the help says of it
  // What it sets from its argument (empty for a flag); false when the
  // argument will not do.
  bool (*set)(Settings&, std::string_view argument) = nullptr;
  std::string refusal = {};             // the message then, or when it is missing
  ArgsOutcome ends = ArgsOutcome::Run;  // Help, Version: answered at once
  std::string_view shortName = {};      // "-h"
};

// The one argument that is not an option, for a program that takes one.
template <typename Settings>
struct Operand {
  std::string_view name = {};  // "SCRIPT", as the usage line shows it
  void (*set)(Settings&, std::string_view operand) = nullptr;
  std::string missing = {};  // the message when it is not given
  std::string twice = {};    // the message when a second one is
  // Whether it may be left out, given the options (nullptr: never).
  bool (*optional)(const Settings&) = nullptr;
};

template <typename Settings>
struct CommandLine {
  std::vector<Option<Settings>> options;
  std::optional<Operand<Settings>> operand;
  size_t helpColumn = 0;  // where an option's help starts, from its name
};

template <typename Settings>
struct ParsedArgs {
  ArgsOutcome outcome = ArgsOutcome::Run;
  Settings options;
  std::string message;  // what is wrong, for UsageError
};

// What an option naming a file or a directory sets: `field` of the
// settings, refused when empty.
template <auto field, typename Settings>
bool SetName(Settings& settings, std::string_view name) {
  settings.*field = std::string(name);
  return !name.empty();
}

// What --lang sets: `field` of the settings, refused for a code no language
// has.
template <auto field, typename Settings>
bool SetLanguage(Settings& settings, std::string_view code) {
  const std::optional<lang::Language> language = lang::LanguageNamed(code);
  if (language) settings.*field = *language;
  return language.has_value();
}
// --lang's argument as the help shows it, and its refusal: the codes of
// lang::LANGUAGES.
inline constexpr std::string_view LANGUAGE_ARGUMENT = "ru|en";
inline constexpr const char* LANGUAGE_REFUSAL = "--lang needs ru or en";

// An argument as the table is searched for it: "--name=value" split at its
// first '='.
struct ArgumentName {
  std::string_view name;
  std::string_view value;
  bool hasValue = false;
};
ArgumentName SplitArgument(std::string_view argument);
// Whether `argument` is an option; "-" alone is not.
bool IsOption(std::string_view argument);
// The message for an argument a program with no operand does not take.
std::string UnexpectedArgument(std::string_view argument);
// "  --name ARGUMENT   help\n", the help starting `column` after the name.
std::string OptionHelpLine(std::string_view name, std::string_view argument, std::string_view help,
                           size_t column);

template <typename Settings>
ParsedArgs<Settings> ParseArgs(const CommandLine<Settings>& line, int argc, const char* const* argv,
                               Settings defaults) {
  ParsedArgs<Settings> parsed{ArgsOutcome::Run, std::move(defaults), {}};
  auto refuse = [&parsed](std::string message) {
    parsed.outcome = ArgsOutcome::UsageError;
    parsed.message = std::move(message);
    return parsed;
  };
  bool operandGiven = false;
  for (int i = 1; i < argc; ++i) {
    const std::string_view argument = argv[i];
    if (!IsOption(argument)) {
      if (!line.operand) return refuse(UnexpectedArgument(argument));
      if (operandGiven) return refuse(line.operand->twice);
      line.operand->set(parsed.options, argument);
      operandGiven = true;
      continue;
    }
    const ArgumentName given = SplitArgument(argument);
    const Option<Settings>* option = nullptr;
    for (const Option<Settings>& o : line.options) {
      if (given.name == o.name || (!o.shortName.empty() && given.name == o.shortName)) option = &o;
    }
    const bool flag = option && option->argument.empty();
    if (!option || (flag && given.hasValue)) {
      return refuse("unknown option " + std::string(argument));
    }
    if (option->ends != ArgsOutcome::Run) {
      parsed.outcome = option->ends;
      return parsed;
    }
    std::string_view value = given.value;
    if (!flag && !given.hasValue) {
      if (i + 1 >= argc) return refuse(option->refusal);
      value = argv[++i];
    }
    if (!option->set(parsed.options, value)) return refuse(option->refusal);
  }
  if (line.operand && !operandGiven &&
      !(line.operand->optional && line.operand->optional(parsed.options))) {
    return refuse(line.operand->missing);
  }
  return parsed;
}

// "Usage: PROGRAM [--option ARGUMENT]... OPERAND\n": every option that sets
// something, in the table's order.
template <typename Settings>
std::string UsageLine(std::string_view program, const CommandLine<Settings>& line) {
  std::string text = "Usage: " + std::string(program);
  for (const Option<Settings>& o : line.options) {
    if (o.ends != ArgsOutcome::Run) continue;
    text += " [" + std::string(o.name) + (o.argument.empty() ? "" : " ") + std::string(o.argument) +
            "]";
  }
  if (line.operand) text += " " + std::string(line.operand->name);
  return text + "\n";
}

// The help's list of options, one line each, in the table's order.
template <typename Settings>
std::string OptionsHelp(const CommandLine<Settings>& line) {
  std::string text;
  for (const Option<Settings>& o : line.options) {
    text += OptionHelpLine(o.name, o.argument, o.help, line.helpColumn);
  }
  return text;
}

// What a program does with a command line that does not run it: the help
// or the version text (each made only then) on standard output, exit code
// 0; what is wrong on standard error, EXIT_USAGE. Nothing for Run.
std::optional<int> AnswerWithoutRunning(std::string_view program, ArgsOutcome outcome,
                                        const std::string& message,
                                        const std::function<std::string()>& help,
                                        const std::function<std::string()>& version = {});

}  // namespace app
