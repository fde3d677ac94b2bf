/*
 * Draws the offers table in two passes: the frame, grid and headings first, then a row of figures
 * for each company. Neither pass changes the game record, and both take their origin from the
 * window rectangle passed in, so the table can be drawn again wherever the window lies. The
 * window's own frame must already be on the screen.
 */
#include "shell/offers_panel.h"

#include <array>

#include "game/order_desk.h"
#include "platform/graph.h"
#include "resources/messages.h"
#include "shell/board_geometry.h"
#include "shell/number_text.h"
#include "shell/shell_state.h"

namespace shell {

namespace {

constexpr int PANEL_COLOUR = 15;
// The mode of the month just closed, by mode 1..3.
constexpr std::array<ModeLabel, 4> OFFER_MODE_LABELS = {{{0, 0}, {20, 3}, {29, 2}, {30, 8}}};
// The two boxes reach the window's right edge less this, on the screen.
constexpr int RIGHT_MARGIN = 5;
constexpr int TABLE_LEFT = 5;
constexpr int TABLE_TOP = 25;
constexpr int HEADING_BOTTOM = 45;
// The rows have to fit between HEADING_BOTTOM and this line: company 1 starts at 47, company 6 at
// 97, and its 8-pixel text ends at 105.
constexpr int TABLE_BOTTOM = 107;

// The quantity line starts at 35 and not at 25, because the buy/sell heading above it spans both
// the quantity and the price column.
constexpr PanelLine OFFERS_GRID[] = {
    {COMPANY_COLUMN_RIGHT, 35, PRICE_COLUMN_RIGHT, 35},
    {133, 25, 133, 107},
    {COMPANY_COLUMN_RIGHT, 25, COMPANY_COLUMN_RIGHT, 107},
    {PRICE_COLUMN_RIGHT, 25, PRICE_COLUMN_RIGHT, 107},
    {MODE_COLUMN_RIGHT, 25, MODE_COLUMN_RIGHT, 107},
    {QUANTITY_COLUMN_RIGHT, 35, QUANTITY_COLUMN_RIGHT, 107},
};
// The unfilled column ends at the table's right edge.
constexpr int UNFILLED_COLUMN_RIGHT = 501;
// Where the buy heading must end and the sell heading begins; they are separate labels because
// their colours differ, 2 and 8, the same as in OFFER_MODE_LABELS.
constexpr int SLASH_X = 279;
constexpr PanelLabel OFFERS_HEADINGS[] = {
    {24, 222, 37, 15, QUANTITY_COLUMN_RIGHT},
    {25, 301, 37, 15, PRICE_COLUMN_RIGHT},
    {LABEL_COMPANY_QUANTITY, 7, 26, 15, COMPANY_COLUMN_RIGHT},
    {LABEL_OFFERED, 135, 36, 15, COMPANY_COLUMN_RIGHT},
    {LABEL_BUY, 0, 26, 2, SLASH_X},
    {LABEL_SLASH_SELL, SLASH_X, 26, 8, PRICE_COLUMN_RIGHT},
    {26, 359, 26, 15, MODE_COLUMN_RIGHT},
    {27, 431, 26, 15, UNFILLED_COLUMN_RIGHT},
    {28, 433, 36, 15, UNFILLED_COLUMN_RIGHT},
};

constexpr int NAME_X = 10;
constexpr int OFFER_LABEL_X = 360;
constexpr int OFFERED_X = 140;
// Integers take six 8-pixel characters, so this column runs from 437 to 485, short of the table's
// edge at 501.
constexpr int UNFILLED_X = 437;

}  // namespace

void DrawOffersLayout(const pc::Rect& r) {
  pc::SetLineStyle(pc::SOLID_LINE, 0, pc::NORM_WIDTH);
  pc::SetColor(PANEL_COLOUR);
  const int right = r.x2 - RIGHT_MARGIN;
  pc::Rectangle(r.x1 + TABLE_LEFT, r.y1 + TABLE_TOP, right, r.y1 + TABLE_BOTTOM);
  // Same top and sides as the outer box, but ending at HEADING_BOTTOM, which closes off the
  // heading strip.
  pc::Rectangle(r.x1 + TABLE_LEFT, r.y1 + TABLE_TOP, right, r.y1 + HEADING_BOTTOM);
  DrawPanelLines(r, OFFERS_GRID, PANEL_COLOUR);
  for (const PanelLabel& label : OFFERS_HEADINGS) DrawPanelLabel(r, label);
}

void DrawOffersRows(const pc::Rect& r) {
  const game::GameState& g = Game();
  for (int i = 1; i <= game::COMPANY_COUNT; ++i) {
    const game::Company& c = g.company(i);
    const int y = OrderRowTop(i);
    DrawPanelText(r, NAME_X, y, c.name, PANEL_COLOUR);
    DrawPanelInteger(r, QUANTITY_X, y, c.lastQty, PANEL_COLOUR);
    DrawPanelText(r, PRICE_X, y, FixedText(c.price, PRICE_WIDTH, MONEY_DECIMALS), PANEL_COLOUR);
    const ModeLabel& label = OFFER_MODE_LABELS[game::ValidMode(c.lastMode)];
    DrawPanelText(r, OFFER_LABEL_X, y, res::MessageLines[label.messageLine], label.colour,
                  MODE_COLUMN_RIGHT);
    DrawPanelInteger(r, OFFERED_X, y, c.offered, PANEL_COLOUR);
    DrawPanelInteger(r, UNFILLED_X, y, c.unfilledQty, PANEL_COLOUR);
  }
}

}  // namespace shell
