/*
 * Ends the program for the document code, either with a message and the fatal exit status or with
 * a run-time error that carries the file name.
 */
#include "documents/document_errors.h"

#include <string_view>

#include "platform/cp866.h"
#include "platform/dos_file.h"
#include "platform/graph.h"
#include "platform/system.h"

namespace doc {
namespace {

// Text mode must come back before the line is written; the message is converted from UTF-8 to code
// page 866 on the way.
[[noreturn]] void Fatal(std::string_view utf8) {
  pc::RestoreCrtMode();
  pc::WriteLn(pc::Cp866(utf8));
  pc::Halt(pc::EXIT_FATAL);
}

}  // namespace

void FatalBadFileName() {
  Fatal("Ошибка в задании имени файла");
}

void FatalBadTopicNumber() {
  Fatal("Ошибка в задании номера Topic");
}

void FatalFileNotFound() {
  Fatal("Файл не найден");
}

void FatalOutOfMemory() {
  Fatal("Недостаточно памяти");
}

void DamagedDocument(std::string_view fileName) {
  pc::RunError(pc::DOS_DISK_READ_ERROR, fileName);
}

}  // namespace doc
