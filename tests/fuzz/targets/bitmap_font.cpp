// ega!font.fnt loaded as start-up does, then every code drawn with the glyph
// writer as text rows are: in colour spans and cut by the screen's edges.
#include "text/bitmap_font.h"

#include <string>

#include "platform/ega.h"
#include "platform/graph.h"
#include "platform/machine_reset.h"
#include "tests/fuzz/support/fuzz_support.h"
#include "text/adapter_reset.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const std::string codes = fuzz::AllCodes();
  fuzz::EnterScratchDir();
  fuzz::WriteInput(text::FONT_FILE_NAME, data, size);
  pc::ResetMachine();
  text::ResetFont();
  fuzz::RunAsProgram([] {
    pc::InitGraph();
    text::FontLoad(text::FONT_FILE_NAME);
    const uint8_t masks[] = {0x0F, 14, 7, 1};
    for (int row = 0; row < 4; ++row) {
      pc::SetMapMask(masks[row]);
      text::DrawFontText(1, 14 * row, std::string_view(codes).substr(64 * row, 64));
    }
    pc::SetMapMask(0x0F);
    text::DrawFontText(70, 100, codes);  // past the right edge
    text::DrawFontText(-5, -7, codes);   // above and left of the screen
    text::DrawFontText(1, 340, codes);   // below it
    text::ResetAdapter();
  });
  return 0;
}
