// The exchange board: the quotes panel, the trading window's order table and
// buttons, the offers table, and the number formats they share. Positions are
// relative to the window's top-left corner.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "platform/rect.h"

namespace shell {

// Text rows of the order and offers tables: company i at ORDER_ROW_TOP + 10 i.
inline constexpr int ORDER_ROW_TOP = 37;
inline constexpr int ROW_PITCH = 10;
inline constexpr int ROW_TEXT_HEIGHT = 8;
inline constexpr int CAPTION_X = 10;
inline constexpr int HOLDINGS_X = 140;
inline constexpr int QUANTITY_X = 220;
inline constexpr int PRICE_X = 288;
inline constexpr int MODE_LABEL_X = 370;
inline constexpr int CASH_X = 170;
inline constexpr int CASH_Y = 112;
inline constexpr int CASH_WIDTH = 9;
inline constexpr int PRICE_WIDTH = 7;
inline constexpr int MONEY_DECIMALS = 2;
// Button 7's face: message line 18 while the month's flag is set, else 19.
inline constexpr int CONFIRM_FACE_X = 320;
inline constexpr int CONFIRM_FACE_Y = 130;
inline constexpr int LINE_CONFIRM_SET = 18;
inline constexpr int LINE_CONFIRM_CLEAR = 19;

// Label of an order mode (1 none, 2 buy, 3 sell) in the order table.
struct ModeLabel {
  int messageLine;
  int colour;
};
inline constexpr std::array<ModeLabel, 4> ORDER_MODE_LABELS = {{{0, 0}, {20, 3}, {21, 2}, {22, 8}}};
// In the offers table (the mode of the month just closed).
inline constexpr std::array<ModeLabel, 4> OFFER_MODE_LABELS = {{{0, 0}, {20, 3}, {29, 2}, {30, 8}}};

// Entries 1..18 the order cells (c = (column - 1) * 6 + company), 19..25 the
// seven buttons; entry 0 unused. Screen coordinates.
inline constexpr int TRADE_CELL_COUNT = 18;
inline constexpr int TRADE_BUTTON_COUNT = 7;
inline constexpr int TRADE_HIT_COUNT = TRADE_CELL_COUNT + TRADE_BUTTON_COUNT;
extern std::array<pc::Rect, TRADE_HIT_COUNT + 1> TradeHitRects;

// The x offset that right-aligns an integer in a six-character field.
int IntegerOffset(int32_t value);
std::string IntegerText(int32_t value);
// Str(v, width, decimals): fixed point, right-aligned in at least `width`
// characters, never cut; money that rounds to zero is 0.00, never -0.00.
std::string FixedText(double value, int width, int decimals);

// Text in the default 8x8 font at (window x1 + x, window y1 + y), colour given.
void DrawPanelText(const pc::Rect& window, int x, int y, const std::string& cp866, int colour);
// An integer right-aligned in the six-character column starting at x.
void DrawPanelInteger(const pc::Rect& window, int x, int y, int32_t value, int colour);
// Top of company i's text row (1..6).
constexpr int OrderRowTop(int company) {
  return ORDER_ROW_TOP + ROW_PITCH * company;
}

void DrawQuotesPanel();
void DrawTradingLayout(const pc::Rect& window);
void DrawTradingRows(const pc::Rect& window);
void RedrawTradingWindow(const pc::Rect& window);
void FillTradeHitRects(const pc::Rect& window);
// Inverts cell GameState::tradeCursor; twice restores it.
void ToggleCellHighlight();
void DrawOffersLayout(const pc::Rect& window);
void DrawOffersRows(const pc::Rect& window);

// The cash figure and one order row as the table shows them (colour 15).
void DrawCash(const pc::Rect& window);
void DrawOrderRow(const pc::Rect& window, int company, int16_t orderMode);

}  // namespace shell
