/*
 * Ends the program on a window error, with the report written in text mode just before the halt.
 */
#include "windows/fatal_error.h"

#include <array>
#include <string>

#include "platform/cp866.h"
#include "platform/graph.h"
#include "platform/system.h"
#include "windows/window_titles.h"

namespace win {

const std::string& WindowErrorText(int code) {
  static const std::array<std::string, 3> texts = {
      pc::Cp866("Ошибка в задании номера окна"),
      pc::Cp866("Окно с данным номером уже существует"),
      pc::Cp866("Окна с данным номером не существует"),
  };
  static const std::string none;
  // The bounds check keeps the index inside the table: code 5 gives index 1, while 3 or 7 gets the
  // empty string.
  if (code < FATAL_BAD_WINDOW || code > FATAL_NO_SUCH_WINDOW) return none;
  return texts[code - FATAL_BAD_WINDOW];
}

void FatalError(int code, std::string_view text) {
  // Text mode comes back first, because the lines below are written as text.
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
