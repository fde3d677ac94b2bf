/*
 * Holds the parts of the option reader that do not depend on a program's settings type, for the
 * templates in the header to call. ParseArgs asks IsOption first and splits only what passes; an
 * operand it cannot take becomes a message here. AnswerWithoutRunning then turns the outcome into
 * output and an exit code, or into nothing when the program is to run.
 */
#include "app/command_line.h"

#include <cstdio>

namespace app {

ArgumentName SplitArgument(std::string_view argument) {
  const size_t equals = argument.find('=');
  // "--data=a=b" gives the value "a=b"; "-h=x" stays whole and so matches no short name.
  if (argument.size() <= 2 || !argument.starts_with("--") || equals == std::string_view::npos) {
    return {argument, {}, false};
  }
  return {argument.substr(0, equals), argument.substr(equals + 1), true};
}

bool IsOption(std::string_view argument) {
  return argument.size() > 1 && argument[0] == '-';
}

std::string UnexpectedArgument(std::string_view argument) {
  return (argument.starts_with("-") ? "unknown option " : "unexpected argument ") +
         std::string(argument);
}

std::string OptionHelpLine(std::string_view name, std::string_view argument, std::string_view help,
                           size_t column) {
  std::string label(name);
  if (!argument.empty()) label += " " + std::string(argument);
  // At least one space, however long the label: 19 characters with column 20 leave a gap of 1, and
  // so do 25.
  const size_t gap = column > label.size() ? column - label.size() : 1;
  return "  " + label + std::string(gap, ' ') + std::string(help) + "\n";
}

std::optional<int> AnswerWithoutRunning(std::string_view program, ArgsOutcome outcome,
                                        const std::string& message,
                                        const std::function<std::string()>& help,
                                        const std::function<std::string()>& version) {
  const std::string name(program);
  switch (outcome) {
    case ArgsOutcome::Help:
      std::fputs(help().c_str(), stdout);
      return 0;
    case ArgsOutcome::Version:
      if (version) std::fputs(version().c_str(), stdout);
      return 0;
    case ArgsOutcome::UsageError:
      std::fprintf(stderr, "%s: %s\nTry '%s --help'.\n", name.c_str(), message.c_str(),
                   name.c_str());
      return EXIT_USAGE;
    case ArgsOutcome::Run:
      break;
  }
  return std::nullopt;
}

}  // namespace app
