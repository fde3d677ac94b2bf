/*
 * Paints the month and year fields of the calendar and the price and dividend columns of the
 * quotes window. A month or year step changes the game state first and then paints the value that
 * the game's calendar function returns. The clock tick repaints the quotes only when quotesDirty
 * is set and no window lies over them, and then turns the year if that is due.
 */
#include "shell/calendar.h"

#include <string>

#include "game/calendar_state.h"
#include "game/new_game.h"
#include "lang/texts.h"
#include "platform/clock.h"
#include "platform/cp866.h"
#include "platform/graph.h"
#include "platform/hidden_pointer.h"
#include "resources/stroked_font.h"
#include "shell/board_geometry.h"
#include "shell/number_text.h"
#include "shell/quotes_panel.h"
#include "shell/shell_state.h"
#include "windows/window_manager.h"
#include "windows/window_table.h"

namespace shell {

namespace {

constexpr int CALENDAR_TEXT_COLOUR = 2;
constexpr int CALENDAR_BAR_COLOUR = 5;
constexpr pc::Rect MONTH_BAR = {105, 326, 210, 341};
constexpr int MONTH_TEXT_X = 105, MONTH_TEXT_Y = 323;
constexpr pc::Rect YEAR_BAR = {220, 327, 265, 341};
constexpr int YEAR_TEXT_X = 220, YEAR_TEXT_Y = 324;
constexpr int OVERLAP_SLACK = 5;  // each rectangle's right and bottom edges count 5 pixels wider

// One calendar field: the bar, then the text in the stroked font.
void DrawCalendarField(const pc::Rect& bar, int x, int y, const std::string& cp866) {
  pc::HiddenPointer hidden;
  pc::SetColor(CALENDAR_TEXT_COLOUR);
  pc::SetTextStyle(res::STROKED_FONT_RUSS, pc::HORIZ_DIR, pc::USER_CHAR_SIZE);
  // Scales the font to two thirds of its width and half its height; this takes effect through the
  // USER_CHAR_SIZE style set above.
  pc::SetUserCharSize(2, 3, 1, 2);
  pc::SetFillStyle(pc::SOLID_FILL, CALENDAR_BAR_COLOUR);
  pc::Bar(bar.x1, bar.y1, bar.x2, bar.y2);
  pc::OutTextXY(x, y, cp866);
  // Back to the default font, because DrawQuoteValue writes its numbers without setting a style.
  pc::SetTextStyle(pc::DEFAULT_FONT, pc::HORIZ_DIR, 1);
}

std::string MonthName(int index) {
  return pc::Cp866(MonthNameUtf8(index));
}

// On one axis: the span that starts first, widened by the slack, reaches the other.
bool SpansMeet(int start1, int end1, int start2, int end2) {
  // Spans 10..20 and 25..40 meet, since 25 <= 20 + 5; a second span starting at 26 would not.
  return start1 <= start2 ? start2 <= end1 + OVERLAP_SLACK : start1 <= end2 + OVERLAP_SLACK;
}

// The quotes value columns of row i: a background bar, then the number.
void DrawQuoteValue(const pc::Rect& r, int x, int y, double value) {
  const std::string text = FixedText(value, QUOTES_WIDTH, MONEY_DECIMALS);
  pc::SetFillStyle(pc::SOLID_FILL, QUOTES_BAR_COLOUR);
  // Characters are 8 pixels wide, so a seven-character number gets a bar ending 56 pixels right of
  // its start. The bar wipes the old value and must come before the text.
  pc::Bar(r.x1 + x, y, r.x1 + x + 8 * static_cast<int>(text.size()), y + ROW_TEXT_HEIGHT);
  pc::SetColor(QUOTES_COLOUR);
  pc::OutTextXY(r.x1 + x, y, text);
}

}  // namespace

const char* MonthNameUtf8(int index) {
  // An index out of range falls back to entry 0 and never reads outside the array.
  return lang::Texts().monthNames[index >= 1 && index <= game::MONTHS_PER_YEAR ? index : 0];
}

void StartCalendar() {
  game::GameState& g = Game();
  g.monthOfYear = 0;
  g.monthNameIndex = 1;
  g.yearShown = game::START_YEAR;
  // Both steps work on the values just set, and paint the two fields for the first time.
  AdvanceMonth();
  AdvanceYear();
}

void AdvanceMonth() {
  const int shown = game::AdvanceCalendarMonth(Game());
  DrawCalendarField(MONTH_BAR, MONTH_TEXT_X, MONTH_TEXT_Y, MonthName(shown));
}

void AdvanceYear() {
  const int shown = game::AdvanceCalendarYear(Game());
  DrawCalendarField(YEAR_BAR, YEAR_TEXT_X, YEAR_TEXT_Y, std::to_string(shown));
}

bool QuotesCovered() {
  const win::WindowStack& stack = win::Windows().stack;
  const pc::Rect q = win::Slot(win::WIN_QUOTES).rect;
  // The depth is itself a level, hence the inclusive bound; with just the two permanent windows
  // open the loop does not run.
  for (int level = 3; level <= stack.depth; ++level) {
    const win::WindowId w = stack.entries[level];
    if (!win::ValidWindow(w)) continue;
    const pc::Rect r = win::Slot(w).rect;
    if (SpansMeet(r.x1, r.x2, q.x1, q.x2) && SpansMeet(r.y1, r.y2, q.y1, q.y2)) return true;
  }
  return false;
}

void RefreshQuotes() {
  ScreenFlags& screen = Screen();
  // While the columns are covered quotesDirty stays set, so a later tick tries again once the
  // window has gone.
  if (!screen.quotesDirty || QuotesCovered()) return;
  screen.quotesDirty = false;
  pc::HiddenPointer hidden;
  const game::GameState& g = Game();
  const pc::Rect r = win::Slot(win::WIN_QUOTES).rect;
  const int newest = game::NewestPriceSlot(g);
  for (int i = 1; i <= game::COMPANY_COUNT; ++i) {
    const game::Company& c = g.company(i);
    const int y = r.y1 + QuotesRowTop(i);
    // With no price slot (a negative index) the price column shows 0.
    DrawQuoteValue(r, QUOTES_PRICE_X, y, newest >= 0 ? c.priceWindow[newest] : 0.0);
    DrawQuoteValue(r, QUOTES_DIVIDEND_X, y, c.dividend);
  }
}

void TurnYearIfDue() {
  if (game::YearTurnDue(Game())) AdvanceYear();
}

void ClockTick() {
  pc::GetTime();  // read on every tick; nothing depends on it
  RefreshQuotes();
  TurnYearIfDue();
}

}  // namespace shell
