#include "windows/window_titles.h"

#include "resources/messages.h"

namespace win {

void ReadWindowTitles() {
  uint8_t status;  // not examined: a missing file leaves every title empty
  pc::ReadMessages(pc::MESSAGE_FILE_NAME, status);
  pc::ClearMessageFlag();
}

std::string_view WindowTitleLine(int n) {
  if (n < 1 || n > pc::MESSAGE_LINE_COUNT) return {};
  return pc::MessageLines[n];
}

bool MessageLinesPrintable() {
  return pc::MessageFlag();
}

}  // namespace win
