// A text window with a generated document or list in it.
#pragma once

#include <cstdio>
#include <string>

#include "tests/windows/window_test_support.h"
#include "windows/text_window.h"
#include "windows/window_frame.h"

namespace texttest {

// "Line001\r\n" ... : every line 9 bytes.
inline std::string Lines(int count, const char* stem = "Line") {
  std::string s;
  char line[32];
  for (int i = 1; i <= count; ++i) {
    std::snprintf(line, sizeof line, "%s%03d\r\n", stem, i);
    s += line;
  }
  return s;
}
inline int32_t LineStart(int line) {
  return (line - 1) * 9;
}

class TextWindowTest : public wintest::WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    SetUpTable();
    wintest::InstallTestFont();
  }
  // Loads `body` into w's view as a topic load does, frames the window and
  // draws the view.
  void Show(win::WindowId w, const std::string& body, int lineCount, bool highlight = false) {
    text = body;
    text::TextView& v = win::Slot(w).view;
    v = {};
    v.text = reinterpret_cast<const uint8_t*>(text.data());
    v.textLength = static_cast<uint16_t>(text.size());
    v.lineCount = static_cast<int16_t>(lineCount);
    v.topLine = 1;
    v.cursorRow = 1;
    v.cursorLine = 0;
    v.hasContent = true;
    v.cursorHighlight = highlight;
    win::DrawWindowFrame(w);
    win::RedrawTextView(w);
  }
  // The screen a fresh frame and redraw give for the view's current state.
  wintest::Page Redrawn(win::WindowId w) {
    const wintest::Page now = wintest::SnapshotPage0();
    win::DrawWindowFrame(w);
    win::RedrawTextView(w);
    const wintest::Page fresh = wintest::SnapshotPage0();
    RestorePage(now);
    return fresh;
  }
  static void RestorePage(const wintest::Page& page) {
    const size_t bytes = size_t{pc::BYTES_PER_ROW} * pc::SCREEN_HEIGHT;
    for (int p = 0; p < 4; ++p) std::copy_n(page.begin() + p * bytes, bytes, pc::Ega().plane[p]);
  }
  text::TextView& View(win::WindowId w) { return win::Slot(w).view; }

  std::string text;
};

}  // namespace texttest
