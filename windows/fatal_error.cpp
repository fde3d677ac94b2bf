/*
 * Ends the program on a window error: text mode comes back first, so that the report lines land on
 * a text screen, and the halt comes last.
 */
#include "windows/fatal_error.h"

#include <string>

#include "lang/texts.h"
#include "platform/cp866.h"
#include "platform/graph.h"
#include "platform/system.h"
#include "windows/window_titles.h"

namespace win {

std::string WindowErrorText(int code) {
  // Outside 4 to 6 the text is empty; code 6 reads entry 2.
  if (code < FATAL_BAD_WINDOW || code > FATAL_NO_SUCH_WINDOW) return {};
  return pc::Cp866(lang::Texts().windowErrors[code - FATAL_BAD_WINDOW]);
}

void FatalError(int code, std::string_view text) {
  pc::RestoreCrtMode();
  if (MessageLinesPrintable()) {
    pc::WriteLn(text);
    pc::WriteLn(WindowTitleLine(code));
    pc::WriteLn("");
  }
  pc::Halt(pc::EXIT_FATAL);
}

void FatalBadWindow() {
  FatalError(FATAL_BAD_WINDOW, WindowErrorText(FATAL_BAD_WINDOW));
}

}  // namespace win
