#include "platform/fatal_message.h"

#include "platform/cp866.h"
#include "platform/graph.h"
#include "platform/shown_name.h"
#include "platform/system.h"

namespace pc {
namespace {

// "<before><file name><after>", in UTF-8 here and CP866 on the screen.
struct FileText {
  const char* before;
  const char* after;
};
constexpr FileText FILE_TEXTS[] = {
    {"Файл ", " не найден"},               // FileProblem::NotFound
    {"Файл ", " повреждён"},               // FileProblem::Damaged
    {"Не хватает памяти для файла ", ""},  // FileProblem::NoMemory
};

std::string Shown(std::string_view fileName) {
  return ShownName(fileName, {.cp866 = true});
}

}  // namespace

std::string FileProblemLine(FileProblem problem, std::string_view fileName) {
  const FileText& t = FILE_TEXTS[static_cast<int>(problem)];
  return Cp866(t.before) + Shown(fileName) + Cp866(t.after);
}

std::string NamedLine(std::string_view text, std::string_view fileName) {
  return std::string(text) + ": " + Shown(fileName);
}

void FatalLine(std::string_view cp866) {
  RestoreCrtMode();
  WriteLn(cp866);
  Halt(EXIT_FATAL);
}

void FatalFile(FileProblem problem, std::string_view fileName) {
  FatalLine(FileProblemLine(problem, fileName));
}

}  // namespace pc
