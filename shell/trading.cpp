#include "shell/trading.h"

#include <array>
#include <utility>

#include "platform/clock.h"
#include "platform/graph.h"
#include "platform/messages.h"
#include "platform/mouse.h"
#include "shell/board_geometry.h"
#include "shell/calendar.h"
#include "shell/panels.h"
#include "shell/shell_state.h"
#include "shell/trading_rules.h"
#include "windows/input_state.h"
#include "windows/key_codes.h"

namespace shell {

namespace {

constexpr int TEXT_COLOUR = 15;
constexpr int BACK_COLOUR = 0;
// The highlighted cell shows every colour complemented.
constexpr int Complement(int colour) {
  return 15 - colour;
}
// The cash figure's bar when a mode change rewrites it.
constexpr int CASH_BAR_RIGHT = 240;
constexpr int CASH_BAR_BOTTOM = 122;

struct KeyAction {
  uint16_t keyCode;
  int action;
};
constexpr std::array<KeyAction, 7> KEY_ACTIONS = {{
    {win::KEY_DOWN, TRADE_DECREASE},
    {win::KEY_UP, TRADE_INCREASE},
    {win::KEY_PGUP, TRADE_COARSER},
    {win::KEY_PGDN, TRADE_FINER},
    {win::KEY_TAB, TRADE_NEXT_CELL},
    {win::KEY_ENTER, TRADE_CONFIRM},
    {win::KEY_SHIFT_TAB, TRADE_PREVIOUS_CELL},
}};

TradeHit KeyHit(uint16_t keyCode) {
  for (const KeyAction& k : KEY_ACTIONS) {
    if (k.keyCode == keyCode) return {k.action, 0};
  }
  return {};
}

bool LeftButtonDown() {
  int x, y, buttons;
  pc::MouseGetState(x, y, buttons);
  return (buttons & pc::MOUSE_LEFT_DOWN) != 0;
}

void WaitForRelease() {
  while (LeftButtonDown()) {
  }
}

void MoveCursor(int cell) {
  pc::MouseHideCursor();
  ToggleCellHighlight();
  Game().tradeCursor = static_cast<int16_t>(cell);
  ToggleCellHighlight();
  pc::MouseShowCursor();
}

void DrawCashText(const pc::Rect& r, double cash, int colour) {
  DrawPanelText(r, CASH_X, CASH_Y, FixedText(cash, CASH_WIDTH, MONEY_DECIMALS), colour);
}

void DrawPriceText(const pc::Rect& r, int y, double price, int colour) {
  DrawPanelText(r, PRICE_X, y, FixedText(price, PRICE_WIDTH, MONEY_DECIMALS), colour);
}

void DrawSlot(const pc::Rect& r, int y, const OrderSlot& slot, int colour) {
  DrawPanelInteger(r, QUANTITY_X, y, slot.quantity, colour);
  DrawPriceText(r, y, slot.price, colour);
}

// A quantity or price edit in the highlighted cell, and the cash of a buy order.
void EditCell(const pc::Rect& r, int cell, bool increase) {
  game::GameState& g = Game();
  const int company = CellCompany(cell);
  const game::Company& c = g.company(company);
  const OrderSlot before = SelectedSlot(c, c.orderMode);
  const double cashBefore = Cash(g);
  const bool quantity = CellColumn(cell) == TRADE_COLUMN_QUANTITY;
  if (quantity) {
    ChangeQuantity(g, company, increase);
  } else {
    ChangePrice(g, company, increase, [](unsigned ms) { pc::Delay(ms); });
  }
  const OrderSlot after = SelectedSlot(c, c.orderMode);
  const int y = OrderRowTop(company);
  if (quantity) {
    DrawPanelInteger(r, QUANTITY_X, y, before.quantity, Complement(BACK_COLOUR));
    DrawPanelInteger(r, QUANTITY_X, y, after.quantity, Complement(TEXT_COLOUR));
  } else {
    DrawPriceText(r, y, before.price, Complement(BACK_COLOUR));
    DrawPriceText(r, y, after.price, Complement(TEXT_COLOUR));
  }
  if (c.orderMode == game::ORDER_BUY) {
    DrawCashText(r, cashBefore, BACK_COLOUR);
    DrawCashText(r, Cash(g), TEXT_COLOUR);
  }
}

// A new order mode: the label in the highlighted cell, the row's slot and the cash.
void EditMode(const pc::Rect& r, int cell, bool increase) {
  game::GameState& g = Game();
  const int company = CellCompany(cell);
  const game::Company& c = g.company(company);
  const int oldMode = ValidMode(c.orderMode);
  const OrderSlot before = SelectedSlot(c, c.orderMode);
  ChangeMode(g, company, increase);
  const int newMode = ValidMode(c.orderMode);
  const OrderSlot after = SelectedSlot(c, c.orderMode);
  const int y = OrderRowTop(company);
  DrawPanelText(r, MODE_LABEL_X, y, pc::MessageLines[ORDER_MODE_LABELS[oldMode].messageLine],
                Complement(BACK_COLOUR));
  DrawSlot(r, y, before, BACK_COLOUR);
  DrawSlot(r, y, after, TEXT_COLOUR);
  const ModeLabel& label = ORDER_MODE_LABELS[newMode];
  DrawPanelText(r, MODE_LABEL_X, y, pc::MessageLines[label.messageLine], Complement(label.colour));
  pc::SetFillStyle(pc::SOLID_FILL, BACK_COLOUR);
  pc::Bar(r.x1 + CASH_X, r.y1 + CASH_Y, r.x1 + CASH_BAR_RIGHT, r.y1 + CASH_BAR_BOTTOM);
  DrawCashText(r, Cash(g), TEXT_COLOUR);
}

// Button 7's face: the old one erased, the new one drawn.
void DrawConfirmFace(const pc::Rect& r, int oldLine, int newLine) {
  DrawPanelText(r, CONFIRM_FACE_X, CONFIRM_FACE_Y, pc::MessageLines[oldLine], BACK_COLOUR);
  DrawPanelText(r, CONFIRM_FACE_X, CONFIRM_FACE_Y, pc::MessageLines[newLine], TEXT_COLOUR);
}

void Confirm(const pc::Rect& r, int action) {
  if (!PressConfirm(Game())) {
    DrawConfirmFace(r, LINE_CONFIRM_SET, LINE_CONFIRM_CLEAR);
    return;
  }
  DrawConfirmFace(r, LINE_CONFIRM_CLEAR, LINE_CONFIRM_SET);
  RunMonthClose();
  if (action == TRADE_CONFIRM_BUTTON) RefreshQuotes();
}

// Runs the action; true when a mouse press must be waited out.
bool Perform(const pc::Rect& r, const TradeHit& hit) {
  game::GameState& g = Game();
  const int cursor = g.tradeCursor;
  switch (hit.action) {
    case TRADE_SELECT:
      if (hit.cell != cursor) MoveCursor(hit.cell);
      return false;
    case TRADE_DECREASE:
    case TRADE_INCREASE: {
      if (cursor < 1 || cursor > TRADE_CELL_COUNT) return false;
      const bool increase = hit.action == TRADE_INCREASE;
      if (CellColumn(cursor) == TRADE_COLUMN_MODE) {
        EditMode(r, cursor, increase);
        return true;
      }
      EditCell(r, cursor, increase);
      return false;
    }
    case TRADE_COARSER:
      CoarserStep(g, cursor);
      return true;
    case TRADE_FINER:
      FinerStep(g, cursor);
      return true;
    case TRADE_NEXT_CELL:
      MoveCursor(NextCell(cursor));
      return true;
    case TRADE_PREVIOUS_CELL:
      MoveCursor(PreviousCell(cursor));
      return true;
    case TRADE_CONFIRM:
    case TRADE_CONFIRM_BUTTON:
      Confirm(r, hit.action);
      return true;
    default:
      return false;
  }
}

}  // namespace

TradeHit TradeHitTest(int x, int y) {
  for (int entry = 1; entry <= TRADE_HIT_COUNT; ++entry) {
    const pc::Rect& e = TradeHitRects[entry];
    if (e.x1 < x && x < e.x2 && e.y1 < y && y < e.y2) {
      if (entry <= TRADE_CELL_COUNT) return {TRADE_SELECT, entry};
      return {entry - TRADE_CELL_COUNT, 0};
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
  const bool fromMouse = in.mousePresent && !in.keyRead;
  TradeHit hit;
  if (fromMouse) {
    hit = TradeHitTest();
  } else if (in.keyRead) {
    hit = KeyHit(in.keyCode);
  }
  if (Perform(window, hit) && fromMouse) WaitForRelease();
}

}  // namespace shell
