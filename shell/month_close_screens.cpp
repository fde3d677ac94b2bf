#include "shell/month_close_screens.h"

#include "shell/calendar.h"
#include "shell/hidden_pointer.h"
#include "shell/offers_panel.h"
#include "shell/shell_state.h"
#include "shell/status_lines.h"
#include "windows/window_activate.h"
#include "windows/window_frame.h"
#include "windows/window_manager.h"
#include "windows/window_save.h"

namespace shell {

void BoardMonthCloseUi::AdvanceMonth(game::GameState&) {
  shell::AdvanceMonth();
}

// Opens WIN_OFFERS over the board, unless it is already current, with this
// close's table. It stays current but unlit; the main loop closes it later.
void BoardMonthCloseUi::ShowOffers(game::GameState& g) {
  PublishMonthStatus(g);
  {
    HiddenPointer hidden;
    if (win::CurrentWindow() != win::WIN_OFFERS) {
      if (win::Windows().stack.depth > 0) {
        win::DrawTitleBar(win::CurrentWindow(), win::INACTIVE_STRIPE_COLOUR);
      }
      PreviousWindow() = win::CurrentWindow();
      win::ActivateWindow(win::WIN_OFFERS);
      uint8_t status = 0;
      win::SaveWindowBackground(win::WIN_OFFERS, status);
      win::DrawWindowFrame(win::WIN_OFFERS);
    }
    const pc::Rect r = win::Slot(win::WIN_OFFERS).rect;
    DrawOffersLayout(r);
    DrawOffersRows(r);
  }
  pc::MouseShowCursor();
  win::DeactivateWindow(win::WIN_OFFERS);
}

}  // namespace shell
