/*
 * Draws the quotes table from the company records, then uses the same names for the charts and for
 * the company list. The list is handed over as a block of text that the list window's view points
 * to, so that window needs no further call here to show it. The company names must be final before
 * this runs: a later change would not reach the block.
 */
#include "shell/quotes_panel.h"

#include <cstring>

#include "lang/texts.h"
#include "platform/cp866.h"
#include "platform/heap.h"
#include "shell/number_text.h"
#include "shell/shell_state.h"
#include "windows/window_manager.h"

namespace shell {

namespace {

constexpr int RULE_LENGTH = 41;
constexpr uint8_t RULE_CHAR = 196;  // box drawing, single horizontal

// The company list of WIN_COMPANY_LIST: one heap block of CR LF lines that
// lives for the rest of the run.
void BuildCompanyList(const game::GameState& g) {
  // The first pass only measures, two extra bytes a name for CR LF, so that the second fills the
  // block exactly: names of 5 and 7 characters need 16 bytes.
  size_t size = 0;
  for (const game::Company& c : g.companies) size += c.name.size() + 2;
  auto* block = static_cast<uint8_t*>(pc::GetMem(size));
  uint8_t* at = block;
  for (const game::Company& c : g.companies) {
    std::memcpy(at, c.name.data(), c.name.size());
    at += c.name.size();
    *at++ = 13;
    *at++ = 10;
  }
  text::TextView& view = win::Slot(win::WIN_COMPANY_LIST).view;
  // The view holds this pointer, so the block must not be freed while the list can still be shown.
  view.text = block;
  view.cursorLine = 0;
  // The length field has 16 bits, so the whole list must stay below 65536 bytes.
  view.textLength = static_cast<uint16_t>(size);
  view.lineCount = game::COMPANY_COUNT;
  view.topLine = 1;
  view.cursorRow = 1;
  view.scrollStopLine = game::COMPANY_COUNT;  // never scrolls past the last company
  view.cursorHighlight = true;
  view.hasContent = true;
}

}  // namespace

void DrawQuotesPanel() {
  // Built once, on the first call; the cast is there because 196 does not fit a signed char.
  static const std::string rule(RULE_LENGTH, static_cast<char>(RULE_CHAR));
  game::GameState& g = Game();
  const pc::Rect r = win::Slot(win::WIN_QUOTES).rect;
  DrawPanelText(r, QUOTES_NAME_X, QUOTES_HEADING_Y, pc::Cp866(lang::Texts().quotesHeading),
                QUOTES_COLOUR);
  DrawPanelText(r, QUOTES_NAME_X, QUOTES_RULE_Y, rule, QUOTES_COLOUR);
  for (int i = 1; i <= game::COMPANY_COUNT; ++i) {
    const game::Company& c = g.company(i);
    const int y = QuotesRowTop(i);
    DrawPanelText(r, QUOTES_NAME_X, y, c.name, QUOTES_COLOUR);
    DrawPanelText(r, QUOTES_PRICE_X, y, FixedText(c.lastPrice, QUOTES_WIDTH, MONEY_DECIMALS),
                  QUOTES_COLOUR);
    DrawPanelText(r, QUOTES_DIVIDEND_X, y, FixedText(c.dividend, QUOTES_WIDTH, MONEY_DECIMALS),
                  QUOTES_COLOUR);
  }
  for (game::Company& c : g.companies) c.chartName = c.name;
  BuildCompanyList(g);
}

}  // namespace shell
