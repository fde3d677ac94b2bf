// A document file browsed as F1 browses the help: its first topics that hold
// text opened in the help window, links walked with Tab and Shift+Tab and
// followed with Enter, the text scrolled, the history retraced with Alt+F1,
// the window closed with Esc; then a position past the last topic. Start-up's
// check of the document and its pictures reads it first.
#include <vector>

#include "documents/document_check.h"
#include "platform/heap.h"
#include "platform/keyboard_flags.h"
#include "platform/machine_reset.h"
#include "resources/messages.h"
#include "shell/program_reset.h"
#include "tests/fuzz/support/fuzz_support.h"
#include "tests/fuzz/support/help_window.h"
#include "tests/fuzz/support/key_host.h"
#include "text/bitmap_font.h"

namespace {

constexpr char DOCUMENT[] = "help.dat";
constexpr char PICTURE[] = "screen.tpc";
constexpr uint16_t TOPICS_BROWSED = 6;

uint32_t Little(const uint8_t* at, int bytes) {
  uint32_t v = 0;
  for (int i = bytes - 1; i >= 0; --i) v = v << 8 | at[i];
  return v;
}

// Up to TOPICS_BROWSED positions whose records hold text, as the file's
// tables say (the loader judges the rest), else position 1.
std::vector<uint16_t> PositionsWithText(const uint8_t* data, size_t size) {
  std::vector<uint16_t> positions;
  const size_t n = size >= 2 ? Little(data, 2) : 0;
  const size_t dataArea = 2 + 7 * n;
  for (size_t p = 1; p <= n && dataArea <= size && positions.size() < TOPICS_BROWSED; ++p) {
    const size_t record = dataArea + Little(data + 2 + 4 * (p - 1), 4);
    if (record >= dataArea && record + 2 <= size && Little(data + record, 2) > 0)
      positions.push_back(static_cast<uint16_t>(p));
  }
  if (positions.empty()) positions.push_back(1);
  return positions;
}

// The help command's opening of its window, then the browser on `position`.
void Browse(fuzz::KeyHost& host, uint16_t position) {
  using pc::PcKey;
  host.Type({{PcKey::Tab},
             {PcKey::Tab},
             {PcKey::Tab, pc::KBD_LEFT_SHIFT},
             {PcKey::Down},
             {PcKey::Down},
             {PcKey::Down},
             {PcKey::Up},
             {PcKey::Enter},
             {PcKey::Tab},
             {PcKey::Enter},
             {PcKey::Down},
             {PcKey::F1, pc::KBD_ALT},
             {PcKey::F1, pc::KBD_ALT},
             {PcKey::Esc}});
  fuzz::BrowseInHelpWindow(DOCUMENT, position);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static fuzz::KeyHost host;
  fuzz::EnterScratchDir();
  static const bool copied = [] {
    fuzz::CopyDataFile(text::FONT_FILE_NAME);
    fuzz::CopyDataFile(res::MESSAGE_FILE_NAME);
    fuzz::CopyDataFile(PICTURE);  // what the built help's picture topic names
    return true;
  }();
  (void)copied;
  fuzz::WriteInput(DOCUMENT, data, size);
  pc::ResetMachine();
  shell::ResetProgram();
  fuzz::HostInForce inForce(host);
  const std::vector<uint16_t> positions = PositionsWithText(data, size);
  const uint16_t count = size >= 2 ? static_cast<uint16_t>(Little(data, 2)) : 0;
  (void)doc::CheckDocument(DOCUMENT, pc::MaxAvail());
  fuzz::RunAsProgram([&] {
    fuzz::StartWindows();
    for (uint16_t position : positions) Browse(host, position);
    Browse(host, static_cast<uint16_t>(count + 1));  // past the last: ends the program
  });
  return 0;
}
