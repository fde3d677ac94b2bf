/*
 * Searches the table of exit codes for a code's meaning, first matching row first, and writes a
 * row's codes out as text.
 */
#include "hosts/headless/headless_exit_codes.h"

namespace host {

std::string HeadlessExitMeaning(int code) {
  for (const ExitCodeMeaning& row : HEADLESS_EXIT_CODES) {
    for (const pc::CodeRange& r : row.codes) {
      if (code >= r.first && code <= r.last) return row.meaning;
    }
  }
  return {};
}

std::string ShownCodes(const ExitCodeMeaning& row) {
  if (row.shown) return row.shown;
  std::string shown;
  for (const pc::CodeRange& r : row.codes) {
    // An empty range, last below first, only fills the array.
    if (r.last < r.first) continue;
    if (!shown.empty()) shown += ", ";
    shown += std::to_string(r.first);
    if (r.last > r.first) shown += "-" + std::to_string(r.last);
  }
  return shown;
}

}  // namespace host
