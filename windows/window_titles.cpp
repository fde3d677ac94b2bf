#include "windows/window_titles.h"

#include "resources/messages.h"

namespace win {

void ReadWindowTitles() {
  uint8_t status;  // not examined: a missing file leaves every title empty
  res::ReadMessages(res::MESSAGE_FILE_NAME, status);
  res::ClearMessageFlag();
}

std::string_view WindowTitleLine(int n) {
  if (n < 1 || n > res::MESSAGE_LINE_COUNT) return {};
  return res::MessageLines[n];
}

bool MessageLinesPrintable() {
  return res::MessageFlag();
}

}  // namespace win
