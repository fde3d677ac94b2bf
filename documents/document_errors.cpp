#include "documents/document_errors.h"

#include <string_view>

#include "lang/texts.h"
#include "platform/cp866.h"
#include "platform/dos_file.h"
#include "platform/graph.h"
#include "platform/system.h"

namespace doc {
namespace {

[[noreturn]] void Fatal(std::string_view utf8) {
  pc::RestoreCrtMode();
  pc::WriteLn(pc::Cp866(utf8));
  pc::Halt(pc::EXIT_FATAL);
}

}  // namespace

void FatalBadFileName() {
  Fatal(lang::Texts().badFileName);
}

void FatalBadTopicNumber() {
  Fatal(lang::Texts().badTopicNumber);
}

void FatalFileNotFound() {
  Fatal(lang::Texts().pictureNotFound);
}

void FatalOutOfMemory() {
  Fatal(lang::Texts().documentNoMemory);
}

void DamagedDocument(std::string_view fileName) {
  pc::RunError(pc::DOS_DISK_READ_ERROR, fileName);
}

}  // namespace doc
