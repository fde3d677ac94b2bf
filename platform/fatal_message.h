// The fatal ends of a program of its time: text mode, a line of text on
// standard output (and the text screen), the fatal exit status, so that a
// failure never looks like success. The lines that name a data file are
// here, one text for each kind of fault.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace pc {

enum class FileProblem : uint8_t {
  NotFound,  // not there, or not a file that can be read (a directory, a FIFO, a device)
  Damaged,   // there, but not what it must be
  NoMemory,  // sound, but larger than memory can hold
};

// The line that says so of `fileName` (CP866, the name as ShownName shows
// it): "Файл help.dat не найден", "Файл help.dat повреждён", "Не хватает
// памяти для файла help.dat".
std::string FileProblemLine(FileProblem problem, std::string_view fileName);
// `text` (CP866) and then the name, after a colon: the program's own
// messages with the file they were about.
std::string NamedLine(std::string_view text, std::string_view fileName);

// Text mode, `cp866` as one line, Halt(EXIT_FATAL).
[[noreturn]] void FatalLine(std::string_view cp866);
[[noreturn]] void FatalFile(FileProblem problem, std::string_view fileName);

}  // namespace pc
