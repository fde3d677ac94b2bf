/*
 * Runs the program's own window code once to learn where things lie: it defines and places each
 * window, copies the slots out, then has the order desk's hit rectangles computed from the trading
 * window's slot. Places keeps that one result for the rest of the process, so references taken
 * from it stay valid. The build resets the window state before and after itself.
 */
#include "tools/soak/soak_screen.h"

#include <stdexcept>

#include "shell/trade_hit_rects.h"
#include "windows/window_manager.h"
#include "windows/window_table.h"

namespace soak {
namespace {

pc::Rect Inside(const win::WindowSlot& s) {
  // As the pointer test counts it: clear of the title bar, the scroll bar
  // and the frame.
  const int right = s.hasVScroll ? 22 : 2;
  const int bottom = s.hasHScroll ? 16 : 2;
  return {s.rect.x1, static_cast<int16_t>(s.rect.y1 + 18), static_cast<int16_t>(s.rect.x2 - right),
          static_cast<int16_t>(s.rect.y2 - bottom)};
}

ScreenPlaces Build() {
  win::ResetWindows();
  for (const win::WindowDefinition& d : win::WINDOW_DEFINITIONS) {
    win::DefineWindow(d.id, d.contentKind, d.rect, "", win::TITLE_TEXT_COLOUR,
                      win::TITLE_BACK_COLOUR, d.vScroll, d.vScroll, false, false,
                      win::ACTIVE_STRIPE_COLOUR);
    win::PlaceWindow(d.id, d.rect.x1, d.rect.y1, d.rect.x2, d.rect.y2);
  }
  ScreenPlaces p;
  for (const win::WindowDefinition& d : win::WINDOW_DEFINITIONS) {
    const win::WindowSlot& s = win::Slot(d.id);
    p.windows.push_back({d.id, s.rect, s.closeBox, s.zoomBox, s.dragBar, s.upBox, s.downBox,
                         s.vThumb, s.hasVScroll, Inside(s)});
  }
  for (const win::PanelButton& b : win::PANEL_BUTTONS) p.panelButtons.push_back(b.rect);
  shell::FillTradeHitRects(win::Slot(win::WIN_TRADING).rect);
  // The hit rectangles are read from number 1: those up to TRADE_CELL_COUNT are cells, the rest
  // buttons, so number 1 of either kind lands at index 0.
  for (int e = 1; e <= shell::TRADE_HIT_COUNT; ++e) {
    (e <= game::TRADE_CELL_COUNT ? p.tradeCells : p.tradeButtons)
        .push_back(shell::TradeHitRects[e]);
  }
  win::ResetWindows();
  return p;
}

}  // namespace

const ScreenPlaces& Places() {
  static const ScreenPlaces places = Build();
  return places;
}

const WindowPlace& PlaceOf(int window) {
  for (const WindowPlace& w : Places().windows) {
    if (w.id == window) return w;
  }
  throw std::logic_error("no window " + std::to_string(window));
}

}  // namespace soak
