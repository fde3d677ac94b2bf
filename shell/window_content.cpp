/*
 * Picks the drawing routine for a window by its number and gives it the current game or the
 * window's rectangle as needed. Windows without a case get nothing drawn here.
 */
#include "shell/window_content.h"

#include "browser/document_topics.h"
#include "charts/chart_windows.h"
#include "shell/offers_panel.h"
#include "shell/shell_state.h"
#include "windows/window_frame.h"
#include "windows/window_manager.h"
#include "windows/window_table.h"

namespace shell {

void DrawWindowContent(win::WindowId w) {
  // Must come before Slot(w), which looks the window up by this number.
  if (!win::ValidWindow(w)) return;
  const game::GameState& g = Game();
  const pc::Rect r = win::Slot(w).rect;
  switch (w) {
    case win::WIN_COMPANY_CHART:
      // The row comes from another window's slot: the cursor of the company list.
      charts::DrawCompanyChart(g, r, win::Slot(win::WIN_COMPANY_LIST).view.cursorRow);
      break;
    case win::WIN_HOLDINGS_CHART:
      charts::DrawHoldingsChart(g, r);
      break;
    case win::WIN_CAPITAL_CHART:
      charts::DrawCapitalChart(g, r);
      break;
    case win::WIN_PRICES_CHART:
      charts::DrawPricesChart(g, r);
      break;
    case win::WIN_OFFERS:
      win::DrawWindowFrame(win::WIN_OFFERS);
      DrawOffersLayout(r);
      DrawOffersRows(r);
      break;
    case win::WIN_HELP:
    case win::WIN_DOCUMENT:
      browser::RedrawDocumentWindow(w);
      break;
    default:
      break;
  }
}

}  // namespace shell
