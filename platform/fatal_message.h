// The fatal ends of a program of its time: text mode, a line of text on
// standard output (and the text screen), the fatal exit status, so that a
// failure never looks like success. The words are the program's, in its
// language (lang/texts.h); the file's name goes between them as ShownName
// shows it.
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace pc {

// UTF-8 words before and after a file's name: {"Файл ", " не найден"}.
using FileWords = std::array<const char*, 2>;

// The line (CP866) the words make of `fileName`: "Файл help.dat не найден".
std::string FileLine(const FileWords& words, std::string_view fileName);
// `text` (CP866) and then the name, after a colon: the program's own
// messages with the file they were about.
std::string NamedLine(std::string_view text, std::string_view fileName);

// Text mode, `cp866` as one line, Halt(EXIT_FATAL).
[[noreturn]] void FatalLine(std::string_view cp866);
[[noreturn]] void FatalFile(const FileWords& words, std::string_view fileName);

}  // namespace pc
