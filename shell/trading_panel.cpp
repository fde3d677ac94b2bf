/*
 * Paints the trading window in two layers: the fixed grid, headings and buttons, then the order
 * rows and the cash from the current game. Coordinates are offsets from the window's top-left
 * corner. Start-up draws the layout and the rows separately, while RedrawTradingWindow repaints
 * everything, frame included. The highlight of the current cell is not drawn here and has to be
 * toggled over the finished rows.
 */
#include "shell/trading_panel.h"

#include <array>

#include "game/order_desk.h"
#include "platform/cp866.h"
#include "platform/graph.h"
#include "resources/messages.h"
#include "shell/board_geometry.h"
#include "shell/number_text.h"
#include "shell/shell_state.h"
#include "windows/window_frame.h"
#include "windows/window_manager.h"

namespace shell {

namespace {

constexpr int PANEL_COLOUR = 15;

// The grid of the order table.
constexpr PanelLine TRADING_GRID[] = {
    {COMPANY_COLUMN_RIGHT, 35, PRICE_COLUMN_RIGHT, 35},
    {133, 25, 133, 107},
    {COMPANY_COLUMN_RIGHT, 25, COMPANY_COLUMN_RIGHT, 107},
    {PRICE_COLUMN_RIGHT, 25, PRICE_COLUMN_RIGHT, 107},
    {QUANTITY_COLUMN_RIGHT, 35, QUANTITY_COLUMN_RIGHT, 107},
};
// The outer frame of the table, and the heading strip that shares its top edge and ends at 45.
constexpr pc::Rect TRADING_BOXES[] = {{5, 25, 429, 107}, {5, 25, 429, 45}};

// Headings, by message line (0: the literal), in drawing order.
constexpr int SLASH_X = 279;
// SLASH_X joins the two halves of the buy and sell heading: it closes the LABEL_BUY entry and is
// the x of LABEL_SLASH_SELL.
constexpr PanelLabel TRADING_HEADINGS[] = {
    {24, 222, 37, 15, QUANTITY_COLUMN_RIGHT},
    {25, 301, 37, 15, PRICE_COLUMN_RIGHT},
    {LABEL_COMPANY_QUANTITY, 7, 26, 15, COMPANY_COLUMN_RIGHT},
    {LABEL_BUY, 0, 26, 2, SLASH_X},
    {LABEL_SLASH_SELL, SLASH_X, 26, 8, PRICE_COLUMN_RIGHT},
};
constexpr PanelLabel MODE_HEADING = {26, 359, 26, 15, MODE_COLUMN_RIGHT};
constexpr PanelLabel CASH_CAPTION = {23, 10, 112, 15, CASH_X};

constexpr int FACE_Y = 130;
// Seven strokes form the outline: two slopes from the tip at (20, 138), two shoulders, two sides
// of the shaft and its closing edge at 127.
constexpr std::array<PanelLine, 7> ARROW_DOWN = {{
    {20, 138, 13, 131},
    {20, 138, 27, 131},
    {12, 130, 16, 130},
    {17, 130, 17, 127},
    {28, 130, 24, 130},
    {23, 130, 23, 127},
    {17, 127, 23, 127},
}};
// The same outline moved 30 to the right and turned over, each y becoming 265 - y: the tip's 138
// turns into 127.
constexpr std::array<PanelLine, 7> ARROW_UP = {{
    {50, 127, 43, 134},
    {42, 135, 46, 135},
    {47, 135, 47, 138},
    {50, 127, 57, 134},
    {58, 135, 54, 135},
    {53, 135, 53, 138},
    {47, 138, 53, 138},
}};

void DrawTradeButtons(const pc::Rect& r) {
  const game::GameState& g = Game();
  pc::SetColor(PANEL_COLOUR);
  for (const TradeButton& b : TRADE_BUTTONS) {
    pc::Rectangle(r.x1 + b.left, r.y1 + TRADE_BUTTON_TOP, r.x1 + b.right,
                  r.y1 + TRADE_BUTTON_BOTTOM);
  }
  DrawPanelLines(r, ARROW_DOWN, PANEL_COLOUR);
  DrawPanelLines(r, ARROW_UP, PANEL_COLOUR);
  for (const TradeButton& b : TRADE_BUTTONS) {
    if (b.faceLine != 0)
      DrawPanelText(r, b.faceX, FACE_Y, res::MessageLines[b.faceLine], PANEL_COLOUR, b.right);
  }
  // Button 7's face follows the month's flag. DrawConfirmFace in trading.cpp later erases it by
  // rewriting the same line at the same place.
  DrawPanelText(
      r, CONFIRM_FACE_X, CONFIRM_FACE_Y,
      res::MessageLines[game::MonthConfirmedFlag(g) ? LINE_CONFIRM_SET : LINE_CONFIRM_CLEAR],
      PANEL_COLOUR, CONFIRM_FACE_LIMIT);
}

}  // namespace

void DrawTradingLayout(const pc::Rect& r) {
  pc::SetLineStyle(pc::SOLID_LINE, 0, pc::NORM_WIDTH);
  DrawPanelBoxes(r, TRADING_BOXES, PANEL_COLOUR);
  DrawPanelLines(r, TRADING_GRID, PANEL_COLOUR);
  for (const PanelLabel& label : TRADING_HEADINGS) DrawPanelLabel(r, label);
  DrawPanelLabel(r, MODE_HEADING);
  DrawPanelLabel(r, CASH_CAPTION);
  DrawTradeButtons(r);
}

// The mode is a parameter rather than read from the company, so that a row can be shown as no
// order whatever c.orderMode holds.
void DrawOrderRow(const pc::Rect& r, int company, int16_t orderMode) {
  const game::GameState& g = Game();
  const game::Company& c = g.company(company);
  const int y = OrderRowTop(company);
  DrawPanelText(r, CAPTION_X, y, c.caption, PANEL_COLOUR);
  DrawPanelInteger(r, HOLDINGS_X, y, c.holdings[g.month], PANEL_COLOUR);
  const game::OrderSlot slot = game::SelectedSlot(c, orderMode);
  const ModeLabel& label = ORDER_MODE_LABELS[game::ValidMode(orderMode)];
  DrawPanelText(r, MODE_LABEL_X, y, res::MessageLines[label.messageLine], label.colour,
                MODE_LABEL_LIMIT);
  DrawPanelInteger(r, QUANTITY_X, y, slot.quantity, PANEL_COLOUR);
  // Width and decimals must match DrawPriceText in trading.cpp, or its rewrite in the background
  // colour would not cover this figure.
  DrawPanelText(r, PRICE_X, y, FixedText(slot.price, PRICE_WIDTH, MONEY_DECIMALS), PANEL_COLOUR);
}

void DrawCash(const pc::Rect& r) {
  const game::GameState& g = Game();
  DrawPanelText(r, CASH_X, CASH_Y, FixedText(g.cash[g.month], CASH_WIDTH, MONEY_DECIMALS),
                PANEL_COLOUR);
}

void DrawTradingRows(const pc::Rect& r) {
  for (int i = 1; i <= game::COMPANY_COUNT; ++i) DrawOrderRow(r, i, Game().company(i).orderMode);
  DrawCash(r);
}

void RedrawTradingWindow(const pc::Rect& r) {
  if (Game().gameOver) return;
  win::DrawWindowFrame(win::WIN_TRADING);
  DrawTradingLayout(r);
  for (int i = 1; i <= game::COMPANY_COUNT; ++i) DrawOrderRow(r, i, game::ORDER_NONE);
  DrawCash(r);
}

}  // namespace shell
