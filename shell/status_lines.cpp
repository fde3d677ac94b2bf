/*
 * Joins the program's texts with figures from the game record and passes the result on as the
 * status line.
 */
#include "shell/status_lines.h"

#include <string>

#include "game/calendar_state.h"
#include "game/new_game.h"
#include "lang/texts.h"
#include "platform/status_line.h"
#include "shell/calendar.h"
#include "shell/number_text.h"

namespace shell {
namespace {

// Cuts the leading blanks, so the amount follows its caption directly.
std::string Money(double value) {
  std::string text = FixedText(value, 0, MONEY_DECIMALS);
  return text.substr(text.find_first_not_of(' '));
}

}  // namespace

void PublishMonthStatus(const game::GameState& g) {
  // g.month counts from 0: with twelve months to a year, 14 gives month 3 of the year after
  // START_YEAR.
  const int month = g.month % game::MONTHS_PER_YEAR + 1;
  const int year = game::START_YEAR + g.month / game::MONTHS_PER_YEAR;
  const lang::ProgramTexts& t = lang::Texts();
  pc::SetStatusLine(std::string(t.monthClosed) + MonthNameUtf8(month) + " " + std::to_string(year) +
                    t.cashStatus + Money(g.cash[g.month]) + ".");
}

void PublishReportStatus(const game::GameState& g) {
  const lang::ProgramTexts& t = lang::Texts();
  pc::SetStatusLine(t.capitalStart + Money(g.initialCapital) + "\n" + t.capitalNow +
                    Money(g.capitalWindow[game::NewestSlot(g.month)]));
}

}  // namespace shell
