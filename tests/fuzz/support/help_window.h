// What the two document targets share: the screen and the window table set
// up as start-up does, and one browse of a document in the help window, the
// window opened and taken off the stack again as the menu command does.
#pragma once

#include <cstdint>

#include "browser/document_browser.h"
#include "platform/graph.h"
#include "resources/palettes.h"
#include "resources/upper_glyphs.h"
#include "text/bitmap_font.h"
#include "windows/window_activate.h"
#include "windows/window_manager.h"
#include "windows/window_save.h"
#include "windows/window_stack.h"
#include "windows/window_table.h"

namespace fuzz {

inline void StartWindows() {
  pc::InitGraph();
  res::SetGamePalette();
  res::InstallUpperGlyphs();
  text::FontLoad(text::FONT_FILE_NAME);
  win::SetUpWindowTable();
}

inline void BrowseInHelpWindow(const char* document, uint16_t position) {
  const win::WindowId below = win::CurrentWindow();
  win::ActivateWindow(win::WIN_HELP);
  uint8_t status = 0;
  win::SaveWindowBackground(win::WIN_HELP, status);
  browser::BrowseDocument({document, position, below, {}});
  win::Pop(win::Windows().stack);
}

}  // namespace fuzz
