// Drawing tables shared by the order table and the offers table: lines,
// boxes and labels relative to the window's top-left corner.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>

#include "game/game_state.h"
#include "platform/rect.h"

namespace shell {

struct PanelLine {
  int x1, y1, x2, y2;
};

// Texts that are not message lines.
inline constexpr int LABEL_COMPANY_QUANTITY = -1;  // "    Компания    Количество"
inline constexpr int LABEL_SLASH_SELL = -2;        // "/" and message line 22
inline constexpr int LABEL_OFFERED = -3;           // "предложено"

struct PanelLabel {
  int messageLine;  // 1..40, or one of the LABEL_ texts
  int x, y;
  int colour;
};

const std::string& LabelText(int messageLine);
void DrawPanelLabel(const pc::Rect& window, const PanelLabel& label);
void DrawPanelLines(const pc::Rect& window, std::span<const PanelLine> lines, int colour);
void DrawPanelBoxes(const pc::Rect& window, std::span<const pc::Rect> boxes, int colour);

// Trading buttons 1..7: frame left and right (top and bottom shared), face.
inline constexpr int TRADE_BUTTON_TOP = 125;
inline constexpr int TRADE_BUTTON_BOTTOM = 140;
struct TradeButton {
  int left, right;
  int faceLine;  // message line of a text face; 0 for the arrows and button 7
  int faceX;
};
inline constexpr std::array<TradeButton, 7> TRADE_BUTTONS = {{
    {10, 30, 0, 0},
    {40, 60, 0, 0},
    {70, 120, 13, 80},
    {130, 180, 14, 140},
    {190, 220, 15, 194},
    {230, 300, 16, 245},
    {310, 440, 0, 320},
}};

// The order slot a mode selects: no order, buy or sell.
struct OrderSlot {
  int32_t quantity;
  double price;
};
OrderSlot SelectedSlot(const game::Company& c, int16_t orderMode);
// A mode outside 1..3 (a damaged record) is shown as no order.
int ValidMode(int16_t orderMode);

}  // namespace shell
