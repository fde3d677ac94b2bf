// RussFont.Fnt loaded as start-up does, then drawn in as the calendar draws:
// a month and a year, and every code once.
#include "resources/stroked_font.h"

#include <string>

#include "platform/cp866.h"
#include "platform/graph.h"
#include "platform/machine_reset.h"
#include "tests/fuzz/support/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const std::string codes = fuzz::AllCodes();
  static const std::string month = pc::Cp866("сентябрь");
  fuzz::EnterScratchDir();
  fuzz::WriteInput(res::STROKED_FONT_FILE_NAME, data, size);
  pc::ResetMachine();
  fuzz::RunAsProgram([] {
    pc::InitGraph();
    res::LoadStrokedFont();
    pc::SetColor(2);
    pc::SetTextStyle(res::STROKED_FONT_RUSS, pc::HORIZ_DIR, pc::USER_CHAR_SIZE);
    pc::SetUserCharSize(2, 3, 1, 2);
    pc::OutTextXY(105, 323, month);
    pc::OutTextXY(220, 324, "1993");
    // Every code once, rows reaching past the right edge.
    for (int row = 0; row < 8; ++row) pc::OutTextXY(0, 40 * row, codes.substr(32 * row, 32));
    pc::SetTextStyle(pc::DEFAULT_FONT, pc::HORIZ_DIR, 1);
  });
  return 0;
}
