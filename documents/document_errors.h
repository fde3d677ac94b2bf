// The fatal ends of the document code: text mode, one line, exit status 1.
#pragma once

#include <string_view>

namespace doc {

[[noreturn]] void FatalBadFileName();     // "Ошибка в задании имени файла"
[[noreturn]] void FatalBadTopicNumber();  // "Ошибка в задании номера Topic"
[[noreturn]] void FatalFileNotFound();    // "Файл не найден"
[[noreturn]] void FatalOutOfMemory();     // "Недостаточно памяти"
// A document that points past its own end: the run-time read error, with
// the file's name.
[[noreturn]] void DamagedDocument(std::string_view fileName);

}  // namespace doc
