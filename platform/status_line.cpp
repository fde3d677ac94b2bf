/*
 * Holds the published text in one process-wide string; a reference from StatusLine shows later
 * changes too.
 */
#include "platform/status_line.h"

namespace pc {
namespace {

std::string& Line() {
  static std::string line;
  return line;
}

}  // namespace

void SetStatusLine(std::string_view utf8) {
  Line() = utf8;
}

const std::string& StatusLine() {
  return Line();
}

void ClearStatusLine() {
  Line().clear();
}

}  // namespace pc
