/*
 * Builds CP866 lines that name a file and ends the program with one, FatalFile passing what
 * FileLine makes to FatalLine.
 */
#include "platform/fatal_message.h"

#include "platform/cp866.h"
#include "platform/graph.h"
#include "platform/shown_name.h"
#include "platform/system.h"

namespace pc {
namespace {

std::string Shown(std::string_view fileName) {
  return ShownName(fileName, {.cp866 = true});
}

}  // namespace

std::string FileLine(const FileWords& words, std::string_view fileName) {
  return Cp866(words[0]) + Shown(fileName) + Cp866(words[1]);
}

std::string NamedLine(std::string_view text, std::string_view fileName) {
  return std::string(text) + ": " + Shown(fileName);
}

void FatalLine(std::string_view cp866) {
  // Graphics has to be left before the line is written, because only later text goes to standard
  // output.
  RestoreCrtMode();
  WriteLn(cp866);
  Halt(EXIT_FATAL);
}

void FatalFile(const FileWords& words, std::string_view fileName) {
  FatalLine(FileLine(words, fileName));
}

}  // namespace pc
