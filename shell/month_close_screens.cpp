#include "shell/month_close_screens.h"

#include "platform/hidden_pointer.h"
#include "shell/calendar.h"
#include "shell/offers_panel.h"
#include "shell/shell_state.h"
#include "shell/status_lines.h"
#include "windows/window_activate.h"
#include "windows/window_frame.h"
#include "windows/window_manager.h"
#include "windows/window_save.h"
#include "windows/window_table.h"

namespace shell {

void BoardMonthCloseUi::AdvanceMonth(game::GameState&) {
  shell::AdvanceMonth();
}

// The idle passes draw them again once they may.
void BoardMonthCloseUi::PricesChanged() {
  Screen().quotesDirty = true;
  Screen().boardDirty = true;
}

// Opens WIN_OFFERS over the board, unless it is already current, with this
// close's table. It stays current but unlit; the main loop closes it later.
// The pointer comes back even inside the desk's hidden pass, for the wait
// for the button's release that follows.
void BoardMonthCloseUi::ShowOffers(game::GameState& g) {
  PublishMonthStatus(g);
  {
    pc::HiddenPointer hidden(pc::POINTER_SHOWN);
    if (win::CurrentWindow() != win::WIN_OFFERS) {
      if (win::Windows().stack.depth > 0) {
        win::DrawTitleBar(win::CurrentWindow(), win::INACTIVE_STRIPE_COLOUR);
      }
      win::ActivateWindow(win::WIN_OFFERS);
      uint8_t status = 0;
      win::SaveWindowBackground(win::WIN_OFFERS, status);
      win::DrawWindowFrame(win::WIN_OFFERS);
    }
    const pc::Rect r = win::Slot(win::WIN_OFFERS).rect;
    DrawOffersLayout(r);
    DrawOffersRows(r);
  }
  win::DeactivateWindow(win::WIN_OFFERS);
}

void RunMonthClose() {
  static BoardMonthCloseUi screens;
  game::MonthClose(Game(), GameMarket(), screens);
}

}  // namespace shell
