#include "shell/data_check.h"

#include <array>
#include <string>

#include "lang/texts.h"
#include "platform/cp866.h"
#include "platform/dos_file.h"
#include "platform/graph.h"
#include "platform/system.h"
#include "resources/messages.h"
#include "resources/picture.h"
#include "text/bitmap_font.h"

namespace shell {

namespace {

// "<before><file name><after>": a message of the text table, in UTF-8 there
// and CP866 on the screen.
using FileMessage = std::array<const char*, 2> lang::ProgramTexts::*;
constexpr FileMessage NOT_FOUND = &lang::ProgramTexts::fileNotFound;
constexpr FileMessage DAMAGED = &lang::ProgramTexts::fileDamaged;
constexpr FileMessage NO_MEMORY = &lang::ProgramTexts::fileNoMemory;

struct PictureFailure {
  uint8_t status;
  FileMessage message;
};
constexpr PictureFailure PICTURE_FAILURES[] = {
    {res::PICTURE_CANNOT_OPEN, NOT_FOUND},
    {res::PICTURE_READ_ERROR, DAMAGED},
    {res::PICTURE_NO_MEMORY, NO_MEMORY},
};

[[noreturn]] void FatalFile(FileMessage message, std::string_view fileName) {
  const auto& [before, after] = lang::Texts().*message;
  pc::RestoreCrtMode();
  pc::WriteLn(pc::Cp866(before) + std::string(fileName) + pc::Cp866(after));
  pc::Halt(pc::EXIT_FATAL);
}

}  // namespace

void CheckTextFiles() {
  pc::DosFile f;
  if (pc::ResetText(f, res::MESSAGE_FILE_NAME) != 0) FatalFile(NOT_FOUND, res::MESSAGE_FILE_NAME);
  pc::Close(f);
  if (pc::Reset(f, text::FONT_FILE_NAME) != 0) FatalFile(NOT_FOUND, text::FONT_FILE_NAME);
  const uint32_t size = pc::FileSize(f);
  pc::Close(f);
  if (size < text::FONT_FULL_SIZE) FatalFile(DAMAGED, text::FONT_FILE_NAME);
}

void RequirePicture(std::string_view fileName, uint8_t status) {
  if (status == res::PICTURE_LOADED) return;
  for (const PictureFailure& f : PICTURE_FAILURES) {
    if (f.status == status) FatalFile(f.message, fileName);
  }
  FatalFile(DAMAGED, fileName);
}

}  // namespace shell
