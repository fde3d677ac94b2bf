// The document browser's one process-wide record: whether it runs, on which
// document, in which window.
#pragma once

#include <string>

#include "windows/window_table.h"

namespace browser {

struct BrowserState {
  bool browserActive = false;
  std::string documentName;  // the document it reads, reopened at every topic change
  win::WindowId window = 0;  // the window it shows its topic in
};

BrowserState& Browser();
void ResetBrowser();

}  // namespace browser
