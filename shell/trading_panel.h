// The trading window's order table, buttons and cash. Positions are relative
// to the window's top-left corner; the row and column places the offers
// table shares are in board_geometry.h.
#pragma once

#include <cstdint>

#include "platform/rect.h"

namespace shell {

inline constexpr int CAPTION_X = 10;
inline constexpr int HOLDINGS_X = 140;
inline constexpr int MODE_LABEL_X = 370;
inline constexpr int MODE_LABEL_LIMIT = 426;  // inside the highlighted cell
inline constexpr int CASH_X = 170;
inline constexpr int CASH_Y = 112;
inline constexpr int CASH_WIDTH = 9;
// Button 7's face: message line 18 while the month's flag is set, else 19.
inline constexpr int CONFIRM_FACE_X = 320;
inline constexpr int CONFIRM_FACE_Y = 130;
inline constexpr int CONFIRM_FACE_LIMIT = 440;  // button 7's right edge
inline constexpr int LINE_CONFIRM_SET = 18;
inline constexpr int LINE_CONFIRM_CLEAR = 19;

// The static part: grid, headings, buttons, cash caption.
void DrawTradingLayout(const pc::Rect& window);
// The six order rows by their modes, and the cash (start-up).
void DrawTradingRows(const pc::Rect& window);
// After a month close: frame, layout, every row as no order, the cash;
// nothing once the game is over.
void RedrawTradingWindow(const pc::Rect& window);

// The cash figure and one order row as the table shows them (colour 15).
void DrawCash(const pc::Rect& window);
void DrawOrderRow(const pc::Rect& window, int company, int16_t orderMode);

}  // namespace shell
