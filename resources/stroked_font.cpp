/*
 * Reads the stroked font file into a heap block and registers that block with the graphics
 * library.
 */
#include "resources/stroked_font.h"

#include <cstdint>

#include "lang/texts.h"
#include "platform/cp866.h"
#include "platform/dos_file.h"
#include "platform/fatal_message.h"
#include "platform/graph.h"
#include "platform/heap.h"
#include "platform/system.h"

namespace res {

void LoadStrokedFont() {
  pc::DosFile file;
  if (int error = pc::Reset(file, STROKED_FONT_FILE_NAME); error != 0) {
    pc::RunError(error, STROKED_FONT_FILE_NAME);
  }
  const uint32_t size = pc::FileSize(file);
  auto* block = static_cast<uint8_t*>(pc::GetMem(size, STROKED_FONT_FILE_NAME));
  pc::BlockRead(file, block, size);
  // A negative result is an error code. The font number is not kept, since STROKED_FONT_RUSS
  // counts on this being the first registration.
  if (pc::RegisterBGIfont(block, size) < 0)
    pc::FatalLine(pc::Cp866(lang::Texts().strokedFontRejected));
  pc::Close(file);
}

}  // namespace res
