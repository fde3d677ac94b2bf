/*
 * Ends the program for each kind of document failure, with the language's wording and the name of
 * the file concerned. TakeDocumentBlock is the one function here that can return.
 */
#include "documents/document_errors.h"

#include "lang/texts.h"
#include "platform/cp866.h"
#include "platform/dos_file.h"
#include "platform/fatal_message.h"
#include "platform/heap.h"
#include "platform/system.h"

namespace doc {

void FatalBadFileName(std::string_view document) {
  pc::FatalLine(pc::NamedLine(pc::Cp866(lang::Texts().badFileName), document));
}

void FatalBadTopicNumber(std::string_view document) {
  pc::FatalLine(pc::NamedLine(pc::Cp866(lang::Texts().badTopicNumber), document));
}

void FatalFileNotFound(std::string_view fileName) {
  pc::FatalFile(lang::FileProblemWords(lang::FileProblem::NotFound), fileName);
}

void FatalOutOfMemory(std::string_view fileName) {
  pc::FatalFile(lang::FileProblemWords(lang::FileProblem::NoMemory), fileName);
}

// The request is compared with MaxAvail before GetMem, so a block that does not fit ends with a
// message naming the document.
void* TakeDocumentBlock(size_t bytes, std::string_view document) {
  if (bytes > pc::MaxAvail()) FatalOutOfMemory(document);
  return pc::GetMem(bytes);
}

void DamagedDocument(std::string_view fileName) {
  pc::RunError(pc::DOS_DISK_READ_ERROR, fileName);
}

}  // namespace doc
