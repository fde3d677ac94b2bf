/*
 * Checks the data files and ends the program, naming the file and its problem, when one fails. The
 * title's files are checked by size alone, while the stroked font is read whole and the documents
 * go through the document checker. Failures end in FatalFile, which does not return, so the code
 * after a check can rely on its having passed.
 */
#include "shell/data_check.h"

#include <vector>

#include "documents/document_check.h"
#include "lang/texts.h"
#include "platform/dos_file.h"
#include "platform/fatal_message.h"
#include "platform/graph.h"
#include "platform/heap.h"
#include "resources/messages.h"
#include "resources/picture.h"
#include "resources/stroked_font.h"
#include "shell/menu_commands_topics.h"
#include "text/bitmap_font.h"

namespace shell {

namespace {

using lang::FileProblem;

[[noreturn]] void FatalFile(FileProblem problem, std::string_view fileName) {
  pc::FatalFile(lang::FileProblemWords(problem), fileName);
}

struct PictureFailure {
  uint8_t status;
  FileProblem problem;
};
constexpr PictureFailure PICTURE_FAILURES[] = {
    {res::PICTURE_CANNOT_OPEN, FileProblem::NotFound},
    {res::PICTURE_READ_ERROR, FileProblem::Damaged},
    {res::PICTURE_NO_MEMORY, FileProblem::NoMemory},
};

constexpr const char* DOCUMENTS[] = {HELP_DOCUMENT, MAIN_DOCUMENT};

// The size of `fileName`, which must open as a file.
uint32_t SizeOf(const char* fileName, bool text) {
  pc::DosFile f;
  // Any open error is reported as a missing file.
  if ((text ? pc::ResetText(f, fileName) : pc::Reset(f, fileName)) != 0) {
    FatalFile(FileProblem::NotFound, fileName);
  }
  const uint32_t size = pc::FileSize(f);
  pc::Close(f);
  return size;
}

// Read whole, the font must be one the graphics library takes.
void CheckStrokedFont() {
  const char* name = res::STROKED_FONT_FILE_NAME;
  pc::DosFile f;
  if (pc::Reset(f, name) != 0) FatalFile(FileProblem::NotFound, name);
  const uint32_t size = pc::FileSize(f);
  // A file over the limit is not read at all; the buffer stays empty and the failure is reported
  // after the file is closed.
  const bool fits = size <= res::STROKED_FONT_MAX_SIZE;
  std::vector<uint8_t> image(fits ? size : 0);
  size_t got = 0;
  if (fits) pc::BlockRead(f, image.data(), size, &got);
  pc::Close(f);
  // The order matters: the library's test sees the image only when its size fits and every byte of
  // it was read.
  if (!fits || got != size || !pc::ValidBGIfont(image.data(), size)) {
    FatalFile(FileProblem::Damaged, name);
  }
}

}  // namespace

void CheckTitleFiles() {
  if (SizeOf(res::MESSAGE_FILE_NAME, true) > res::MESSAGE_FILE_MAX_SIZE) {
    FatalFile(FileProblem::Damaged, res::MESSAGE_FILE_NAME);
  }
  // The font must have exactly its full size, where the message file above may be shorter than its
  // limit.
  if (SizeOf(text::FONT_FILE_NAME, false) != text::FONT_FULL_SIZE) {
    FatalFile(FileProblem::Damaged, text::FONT_FILE_NAME);
  }
}

void CheckGameFiles() {
  CheckStrokedFont();
  for (const char* document : DOCUMENTS) {
    if (const auto fault = doc::CheckDocument(document, pc::MaxAvail())) {
      // The file named comes from the fault, as it may be a picture of the document and not the
      // document itself.
      FatalFile(fault->problem, fault->file);
    }
  }
}

void RequirePicture(std::string_view fileName, uint8_t status) {
  if (status == res::PICTURE_LOADED) return;
  for (const PictureFailure& f : PICTURE_FAILURES) {
    if (f.status == status) FatalFile(f.problem, fileName);
  }
  // A status missing from the table counts as damage, so no status but PICTURE_LOADED lets the
  // program go on.
  FatalFile(FileProblem::Damaged, fileName);
}

}  // namespace shell
