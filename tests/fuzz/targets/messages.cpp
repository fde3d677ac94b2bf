// message.txt read as the window table is set up, then its lines drawn where
// the program draws them: every window's title bar, the trading window's
// labels and button faces, the offers window's labels.
#include "resources/messages.h"

#include "platform/graph.h"
#include "platform/machine_reset.h"
#include "shell/offers_panel.h"
#include "shell/program_reset.h"
#include "shell/trading_panel.h"
#include "tests/fuzz/support/fuzz_support.h"
#include "windows/window_frame.h"
#include "windows/window_manager.h"
#include "windows/window_table.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::EnterScratchDir();
  fuzz::WriteInput(res::MESSAGE_FILE_NAME, data, size);
  pc::ResetMachine();
  shell::ResetProgram();
  fuzz::RunAsProgram([] {
    pc::InitGraph();
    win::SetUpWindowTable();
    for (int n = 1; n <= res::MESSAGE_LINE_COUNT; ++n) {
      fuzz::Require(res::MessageLines[n].size() <= res::MESSAGE_LINE_LENGTH,
                    "message lines are cut to their length");
    }
    for (const win::WindowDefinition& d : win::WINDOW_DEFINITIONS) win::DrawWindowFrame(d.id);
    const pc::Rect trading = win::Slot(win::WIN_TRADING).rect;
    shell::DrawTradingLayout(trading);
    shell::DrawTradingRows(trading);
    const pc::Rect offers = win::Slot(win::WIN_OFFERS).rect;
    shell::DrawOffersLayout(offers);
    shell::DrawOffersRows(offers);
  });
  return 0;
}
