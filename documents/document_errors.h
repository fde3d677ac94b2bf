// The fatal ends of the document code: text mode, one line naming the file,
// exit status 1 (platform/fatal_message.h).
#pragma once

#include <cstddef>
#include <string_view>

namespace doc {

[[noreturn]] void FatalBadFileName(
    std::string_view document);  // "Ошибка в задании имени файла: help.dat"
[[noreturn]] void FatalBadTopicNumber(
    std::string_view document);  // "Ошибка в задании номера Topic: help.dat"
[[noreturn]] void FatalFileNotFound(std::string_view fileName);  // "Файл screen.tpc не найден"
[[noreturn]] void FatalOutOfMemory(
    std::string_view fileName);  // "Не хватает памяти для файла help.dat"
// A block of `bytes` from the heap, or, where it has no such block, the
// fatal end for want of memory for `document`.
void* TakeDocumentBlock(size_t bytes, std::string_view document);
// A document that points past its own end: the run-time read error, with
// the file's name.
[[noreturn]] void DamagedDocument(std::string_view fileName);

}  // namespace doc
