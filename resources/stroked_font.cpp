/*
 * Reads the font file whole into a heap block and registers it with the graphics library; failure
 * ends the program.
 */
#include "resources/stroked_font.h"

#include <cstdint>
#include <string>

#include "platform/cp866.h"
#include "platform/dos_file.h"
#include "platform/graph.h"
#include "platform/heap.h"
#include "platform/system.h"

namespace pc {

void LoadStrokedFont() {
  DosFile file;
  if (int error = Reset(file, STROKED_FONT_FILE_NAME); error != 0) {
    RunError(error, STROKED_FONT_FILE_NAME);
  }
  const uint32_t size = FileSize(file);
  auto* block = static_cast<uint8_t*>(GetMem(size, STROKED_FONT_FILE_NAME));
  BlockRead(file, block, size);
  if (RegisterBGIfont(block, size) < 0) {
    static const std::string message = Cp866("файл RussFont.Fnt не найден");
    // Text mode comes back before the message is written; Halt then throws, so nothing after this
    // block runs.
    RestoreCrtMode();
    WriteLn(message);
    Halt(EXIT_FATAL);
  }
  Close(file);
}

}  // namespace pc
