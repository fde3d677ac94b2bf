// What the order table and the offers table share: their rows and number
// columns, the mode labels, and drawing tables of lines, boxes and labels.
// Positions are relative to the window's top-left corner.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>

#include "platform/rect.h"

namespace shell {

// Text rows of the order and offers tables: company i at ORDER_ROW_TOP + 10 i.
inline constexpr int ORDER_ROW_TOP = 37;
inline constexpr int ROW_PITCH = 10;
inline constexpr int ROW_TEXT_HEIGHT = 8;
inline constexpr int QUANTITY_X = 220;
inline constexpr int PRICE_X = 288;
inline constexpr int PRICE_WIDTH = 7;
// Grid lines the headings end by: the company, quantity and price columns.
inline constexpr int COMPANY_COLUMN_RIGHT = 217;
inline constexpr int QUANTITY_COLUMN_RIGHT = 285;
inline constexpr int PRICE_COLUMN_RIGHT = 353;
inline constexpr int MODE_COLUMN_RIGHT = 429;

// Top of company i's text row (1..6).
constexpr int OrderRowTop(int company) {
  return ORDER_ROW_TOP + ROW_PITCH * company;
}

// Where a message line drawn in a panel must end (x, relative to the
// window): the next grid line, button edge or text.

// Label of an order mode (1 none, 2 buy, 3 sell) in the order table.
struct ModeLabel {
  int messageLine;
  int colour;
};
inline constexpr std::array<ModeLabel, 4> ORDER_MODE_LABELS = {{{0, 0}, {20, 3}, {21, 2}, {22, 8}}};

struct PanelLine {
  int x1, y1, x2, y2;
};

// Texts that are not message lines.
inline constexpr int LABEL_COMPANY_QUANTITY = -1;  // the company and shares heading
inline constexpr int LABEL_SLASH_SELL = -2;        // "/" and message line 22
inline constexpr int LABEL_OFFERED = -3;           // "offered", under the shares heading
inline constexpr int LABEL_BUY = -4;               // message line 21, where the language has it

struct PanelLabel {
  int messageLine;  // 1..40, or one of the LABEL_ texts
  int x, y;         // x unused for LABEL_BUY
  int colour;
  int limit;  // the text ends by this x
};

std::string LabelText(int messageLine);
void DrawPanelLabel(const pc::Rect& window, const PanelLabel& label);
void DrawPanelLines(const pc::Rect& window, std::span<const PanelLine> lines, int colour);
void DrawPanelBoxes(const pc::Rect& window, std::span<const pc::Rect> boxes, int colour);

// Trading buttons 1..7: frame left and right (top and bottom shared), face.
inline constexpr int TRADE_BUTTON_TOP = 125;
inline constexpr int TRADE_BUTTON_BOTTOM = 140;
struct TradeButton {
  int left, right;  // a face ends by the right edge
  int faceLine;     // message line of a text face; 0 for the arrows and button 7
  int faceX;
};
inline constexpr int TRADE_BUTTON_COUNT = 7;
inline constexpr std::array<TradeButton, TRADE_BUTTON_COUNT> TRADE_BUTTONS = {{
    {10, 30, 0, 0},
    {40, 60, 0, 0},
    {70, 120, 13, 80},
    {130, 180, 14, 140},
    {190, 220, 15, 194},
    {230, 300, 16, 245},
    {310, 440, 0, 320},
}};

}  // namespace shell
