#include "shell/data_check.h"

#include <string>

#include "platform/cp866.h"
#include "platform/dos_file.h"
#include "platform/graph.h"
#include "platform/system.h"
#include "resources/messages.h"
#include "resources/picture.h"
#include "text/bitmap_font.h"

namespace shell {

namespace {

// "<before><file name><after>", in UTF-8 here and CP866 on the screen.
struct FileMessage {
  const char* before;
  const char* after;
};
constexpr FileMessage NOT_FOUND = {"Файл ", " не найден"};
constexpr FileMessage DAMAGED = {"Файл ", " повреждён"};
constexpr FileMessage NO_MEMORY = {"Не хватает памяти для файла ", ""};

struct PictureFailure {
  uint8_t status;
  FileMessage message;
};
constexpr PictureFailure PICTURE_FAILURES[] = {
    {res::PICTURE_CANNOT_OPEN, NOT_FOUND},
    {res::PICTURE_READ_ERROR, DAMAGED},
    {res::PICTURE_NO_MEMORY, NO_MEMORY},
};

[[noreturn]] void FatalFile(const FileMessage& m, std::string_view fileName) {
  pc::RestoreCrtMode();
  pc::WriteLn(pc::Cp866(m.before) + std::string(fileName) + pc::Cp866(m.after));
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
