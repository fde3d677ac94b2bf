// The quotes panel of WIN_QUOTES, and where it puts its columns: the
// calendar's refresh rewrites the value columns in the same places.
#pragma once

namespace shell {

inline constexpr int QUOTES_COLOUR = 15;
inline constexpr int QUOTES_NAME_X = 8;
inline constexpr int QUOTES_PRICE_X = 152;
inline constexpr int QUOTES_DIVIDEND_X = 256;
inline constexpr int QUOTES_HEADING_Y = 22;
inline constexpr int QUOTES_RULE_Y = 32;
inline constexpr int QUOTES_WIDTH = 8;
inline constexpr int QUOTES_BAR_COLOUR = 0;

// Top of company i's row (1..6), relative to the window.
constexpr int QuotesRowTop(int company) {
  return QUOTES_RULE_Y + 10 * company;
}

// At start-up, once WIN_QUOTES is framed: the heading and the six rows; also
// builds the chart names and the company list text of WIN_COMPANY_LIST.
void DrawQuotesPanel();

}  // namespace shell
