/*
 * Turns one key or pointer position on the trading window into a change of the orders and repaints
 * only what changed. HandleTradingInput finds the action through KEY_ACTIONS or TradeHitRects, and
 * Perform carries it out with the game's order functions. Old figures are erased by writing them
 * again in the background colour, so the values from before a change must be kept until the
 * drawing is done. The current cell is inverted on the screen, and text inside it therefore needs
 * complemented colours.
 */
#include "shell/trading.h"

#include <array>
#include <utility>

#include "game/order_desk.h"
#include "platform/clock.h"
#include "platform/graph.h"
#include "platform/hidden_pointer.h"
#include "platform/mouse.h"
#include "platform/wait_point.h"
#include "resources/messages.h"
#include "shell/board_geometry.h"
#include "shell/calendar.h"
#include "shell/month_close_screens.h"
#include "shell/number_text.h"
#include "shell/shell_state.h"
#include "shell/trade_hit_rects.h"
#include "shell/trading_panel.h"
#include "windows/input_state.h"
#include "windows/key_codes.h"

namespace shell {

namespace {

constexpr int TEXT_COLOUR = 15;
constexpr int BACK_COLOUR = 0;
// The wait of a trading button that acts once per press.
constexpr const char* WAIT_RELEASE = "release";
// The highlighted cell shows every colour complemented.
constexpr int Complement(int colour) {
  // For colours 0 to 15 this flips all four bits: 0 becomes 15, and 2 becomes 13.
  return 15 - colour;
}
// The cash figure's bar when a mode change rewrites it.
constexpr int CASH_BAR_RIGHT = 240;
constexpr int CASH_BAR_BOTTOM = 122;

struct KeyAction {
  uint16_t keyCode;
  TradeAction action;
  // The desk takes it before the window manager's key map (DeskClaimsKey);
  // the others come to it through the map.
  bool claimed;
};
// KeyHit uses every entry whatever its claimed flag; only DeskClaimsKey looks at the flag.
constexpr std::array<KeyAction, 7> KEY_ACTIONS = {{
    {win::KEY_DOWN, TradeAction::TRADE_DECREASE, true},
    {win::KEY_UP, TradeAction::TRADE_INCREASE, true},
    {win::KEY_PGUP, TradeAction::TRADE_COARSER, false},
    {win::KEY_PGDN, TradeAction::TRADE_FINER, false},
    {win::KEY_TAB, TradeAction::TRADE_NEXT_CELL, true},
    {win::KEY_ENTER, TradeAction::TRADE_CONFIRM, true},
    {win::KEY_SHIFT_TAB, TradeAction::TRADE_PREVIOUS_CELL, false},
}};

const KeyAction* FindKey(uint16_t keyCode) {
  for (const KeyAction& k : KEY_ACTIONS) {
    if (k.keyCode == keyCode) return &k;
  }
  return nullptr;
}

TradeHit KeyHit(uint16_t keyCode) {
  const KeyAction* k = FindKey(keyCode);
  // A key outside the table gives the default hit, TRADE_NOTHING, which Perform ignores.
  return k != nullptr ? TradeHit{k->action, 0} : TradeHit{};
}

void WaitForRelease() {
  // The wait point is passed at least once, even if the button is already up.
  do {
    pc::WaitPoint(WAIT_RELEASE);
  } while (win::LeftButtonDown());
}

// The pointer comes back inside the main loop's hidden pass: a move by a
// button waits for its release with the pointer shown.
void MoveCursor(int cell) {
  pc::HiddenPointer hidden(pc::POINTER_SHOWN);
  // The toggle works on the cell tradeCursor names, so the old cell must be restored before the
  // cursor changes and the new one inverted after.
  ToggleCellHighlight();
  Game().tradeCursor = static_cast<int16_t>(cell);
  ToggleCellHighlight();
}

void DrawCashText(const pc::Rect& r, double cash, int colour) {
  DrawPanelText(r, CASH_X, CASH_Y, FixedText(cash, CASH_WIDTH, MONEY_DECIMALS), colour);
}

void DrawPriceText(const pc::Rect& r, int y, double price, int colour) {
  DrawPanelText(r, PRICE_X, y, FixedText(price, PRICE_WIDTH, MONEY_DECIMALS), colour);
}

// Draws in plain colours: EditMode uses it while the highlight is on the mode cell, not on these
// two.
void DrawSlot(const pc::Rect& r, int y, const game::OrderSlot& slot, int colour) {
  DrawPanelInteger(r, QUANTITY_X, y, slot.quantity, colour);
  DrawPriceText(r, y, slot.price, colour);
}

// A quantity or price edit in the highlighted cell, and the cash of a buy order.
void EditCell(const pc::Rect& r, int cell, bool increase) {
  game::GameState& g = Game();
  // Cells are numbered down the columns, six companies to each: cell 8 is column 2, company 2.
  const int company = game::CellCompany(cell);
  const game::Company& c = g.company(company);
  // A copy, kept to erase the old figure; c is a reference, so the second SelectedSlot call sees
  // the change.
  const game::OrderSlot before = game::SelectedSlot(c, c.orderMode);
  const double cashBefore = game::Cash(g);
  const bool quantity = game::CellColumn(cell) == game::TRADE_COLUMN_QUANTITY;
  if (quantity) {
    game::ChangeQuantity(g, company, increase);
  } else {
    game::ChangePrice(g, company, increase, [](unsigned ms) { pc::Delay(ms); });
  }
  const game::OrderSlot after = game::SelectedSlot(c, c.orderMode);
  const int y = OrderRowTop(company);
  if (quantity) {
    // In the inverted cell the background shows as 15 and the text as 0, so the old figure is
    // erased in 15 and the new one drawn in 0.
    DrawPanelInteger(r, QUANTITY_X, y, before.quantity, Complement(BACK_COLOUR));
    DrawPanelInteger(r, QUANTITY_X, y, after.quantity, Complement(TEXT_COLOUR));
  } else {
    DrawPriceText(r, y, before.price, Complement(BACK_COLOUR));
    DrawPriceText(r, y, after.price, Complement(TEXT_COLOUR));
  }
  if (c.orderMode == game::ORDER_BUY) {
    // The cash lies outside the highlighted cell and takes the plain colours.
    DrawCashText(r, cashBefore, BACK_COLOUR);
    DrawCashText(r, game::Cash(g), TEXT_COLOUR);
  }
}

// A new order mode: the label in the highlighted cell, the row's slot and the cash.
void EditMode(const pc::Rect& r, int cell, bool increase) {
  game::GameState& g = Game();
  const int company = game::CellCompany(cell);
  const game::Company& c = g.company(company);
  // The stored mode goes through ValidMode before it serves as an index into ORDER_MODE_LABELS.
  const int oldMode = game::ValidMode(c.orderMode);
  const game::OrderSlot before = game::SelectedSlot(c, c.orderMode);
  game::ChangeMode(g, company, increase);
  const int newMode = game::ValidMode(c.orderMode);
  const game::OrderSlot after = game::SelectedSlot(c, c.orderMode);
  const int y = OrderRowTop(company);
  // The old label and slot are erased before the new ones are drawn, because both share the same
  // places.
  DrawPanelText(r, MODE_LABEL_X, y, res::MessageLines[ORDER_MODE_LABELS[oldMode].messageLine],
                Complement(BACK_COLOUR), MODE_LABEL_LIMIT);
  DrawSlot(r, y, before, BACK_COLOUR);
  DrawSlot(r, y, after, TEXT_COLOUR);
  const ModeLabel& label = ORDER_MODE_LABELS[newMode];
  DrawPanelText(r, MODE_LABEL_X, y, res::MessageLines[label.messageLine], Complement(label.colour),
                MODE_LABEL_LIMIT);
  // The old cash was not kept here, so a filled bar clears its place instead of a rewrite in the
  // background colour.
  pc::SetFillStyle(pc::SOLID_FILL, BACK_COLOUR);
  pc::Bar(r.x1 + CASH_X, r.y1 + CASH_Y, r.x1 + CASH_BAR_RIGHT, r.y1 + CASH_BAR_BOTTOM);
  DrawCashText(r, game::Cash(g), TEXT_COLOUR);
}

// Button 7's face: the old one erased, the new one drawn.
void DrawConfirmFace(const pc::Rect& r, int oldLine, int newLine) {
  DrawPanelText(r, CONFIRM_FACE_X, CONFIRM_FACE_Y, res::MessageLines[oldLine], BACK_COLOUR,
                CONFIRM_FACE_LIMIT);
  DrawPanelText(r, CONFIRM_FACE_X, CONFIRM_FACE_Y, res::MessageLines[newLine], TEXT_COLOUR,
                CONFIRM_FACE_LIMIT);
}

// A press that leaves the month unconfirmed only changes the face back. A confirming press changes
// the face first and then closes the month.
void Confirm(const pc::Rect& r, TradeAction action) {
  if (!game::PressConfirm(Game())) {
    DrawConfirmFace(r, LINE_CONFIRM_SET, LINE_CONFIRM_CLEAR);
    return;
  }
  DrawConfirmFace(r, LINE_CONFIRM_CLEAR, LINE_CONFIRM_SET);
  RunMonthClose();
  // Applies to button 7 alone; Enter and button 6 both arrive as TRADE_CONFIRM.
  if (action == TradeAction::TRADE_CONFIRM_BUTTON) RefreshQuotes();
}

// Runs the action; true when a mouse press must be waited out.
bool Perform(const pc::Rect& r, const TradeHit& hit) {
  game::GameState& g = Game();
  const int cursor = g.tradeCursor;
  switch (hit.action) {
    case TradeAction::TRADE_SELECT:
      if (hit.cell != cursor) MoveCursor(hit.cell);
      return false;
    case TradeAction::TRADE_DECREASE:
    case TradeAction::TRADE_INCREASE: {
      // A cursor outside 1..18 names no cell, so there is no company or column to edit.
      if (cursor < 1 || cursor > game::TRADE_CELL_COUNT) return false;
      const bool increase = hit.action == TradeAction::TRADE_INCREASE;
      if (game::CellColumn(cursor) == game::TRADE_COLUMN_MODE) {
        EditMode(r, cursor, increase);
        return true;
      }
      EditCell(r, cursor, increase);
      // No wait for the release, so a button still held can change the figure again on the next
      // call; a mode change above acts once per press.
      return false;
    }
    case TradeAction::TRADE_COARSER:
      game::CoarserStep(g, cursor);
      return true;
    case TradeAction::TRADE_FINER:
      game::FinerStep(g, cursor);
      return true;
    case TradeAction::TRADE_NEXT_CELL:
      MoveCursor(game::NextCell(cursor));
      return true;
    case TradeAction::TRADE_PREVIOUS_CELL:
      MoveCursor(game::PreviousCell(cursor));
      return true;
    case TradeAction::TRADE_CONFIRM:
    case TradeAction::TRADE_CONFIRM_BUTTON:
      Confirm(r, hit.action);
      return true;
    case TradeAction::TRADE_NOTHING:
      return false;
  }
  return false;
}

}  // namespace

bool DeskClaimsKey(uint16_t keyCode) {
  const KeyAction* k = FindKey(keyCode);
  return k != nullptr && k->claimed;
}

TradeHit TradeHitTest(int x, int y) {
  for (int entry = 1; entry <= TRADE_HIT_COUNT; ++entry) {
    const pc::Rect& e = TradeHitRects[entry];
    // The comparisons are strict, so a point on a border hits nothing: with edges 10 and 20, only
    // 11 to 19 count.
    if (e.x1 < x && x < e.x2 && e.y1 < y && y < e.y2) {
      if (entry <= game::TRADE_CELL_COUNT) return {TradeAction::TRADE_SELECT, entry};
      // Entry 19 gives 1, TRADE_DECREASE, and entry 25 gives 7, TRADE_CONFIRM_BUTTON. The cast
      // needs the enum values to stay equal to the button numbers.
      return {static_cast<TradeAction>(entry - game::TRADE_CELL_COUNT), 0};
    }
  }
  return {};
}

TradeHit TradeHitTest() {
  int x, y, buttons;
  pc::MouseGetState(x, y, buttons);
  return TradeHitTest(x, y);
}

void HandleTradingInput(const pc::Rect& window) {
  const win::InputState& in = win::Input();
  // A key that was read takes precedence over the pointer. With neither a key nor a mouse the hit
  // stays TRADE_NOTHING.
  const bool fromMouse = in.mousePresent && !in.keyRead;
  TradeHit hit;
  if (fromMouse) {
    hit = TradeHitTest();
  } else if (in.keyRead) {
    hit = KeyHit(in.keyCode);
  }
  // Perform stands first so that it runs for keys too; only a mouse press is waited out.
  if (Perform(window, hit) && fromMouse) WaitForRelease();
}

}  // namespace shell
