/*
 * Builds the shared record on first use; a reset assigns a default-built one.
 */
#include "browser/browser_state.h"

namespace browser {

BrowserState& Browser() {
  static BrowserState state;
  return state;
}

void ResetBrowser() {
  Browser() = BrowserState{};
}

}  // namespace browser
