// The calendar strip at the bottom of the exchange picture and the idle
// pass's clock tick. The calendar moves only with the month close.
#pragma once

namespace shell {

// The name of month 1..12 in the language in force (UTF-8; drawn in CP866);
// empty for any other number.
const char* MonthNameUtf8(int index);

// Start-up: monthOfYear 0, January, 1993; then one month and one year step.
void StartCalendar();
// One month step of the display (start-up and every month close).
void AdvanceMonth();
// One year step (start-up, and the tick after a December close).
void AdvanceYear();
// Every pass without input: the quotes refresh and the year roll-over.
void ClockTick();
// The year step, when the December close has left it to come: the tick's
// own, and the main loop's before a pass with input reads the calendar.
void TurnYearIfDue();
// The quotes columns again after a month close, unless a window covers them.
void RefreshQuotes();
// True when a window above the two permanent ones overlaps WIN_QUOTES.
bool QuotesCovered();

}  // namespace shell
