// Renders the calendar's texts - every month name and the years of a game -
// as the calendar draws them (stroked font 1 at 2/3 across and 1/2 up, colour
// 2 over bars of colour 5, game palette) to an indexed PNG, to judge the font.
//
//   render_calendar_sample [--scale N] DATA_DIR OUT.png
//
// The font is loaded from DATA_DIR by the program's own loader.
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "platform/cp866.h"
#include "platform/ega.h"
#include "platform/graph.h"
#include "platform/host_api.h"
#include "platform/system.h"
#include "resources/palettes.h"
#include "resources/stroked_font.h"
#include "tools/preview/page_png.h"

namespace {

// The calendar's own sample texts; the calendar keeps the real table.
const char* const MONTHS[] = {"январь", "февраль", "март",     "апрель",  "май",    "июнь",
                              "июль",   "август",  "сентябрь", "октябрь", "ноябрь", "декабрь"};
const char* const YEARS[] = {"1993", "1994", "1995", "1996", "1997"};

// Geometry of the calendar, relative to where its text is drawn: the month
// at (105, 323) over the bar (105, 326)-(210, 341), the year at (220, 324)
// over (220, 327)-(265, 341).
constexpr int MONTH_BAR_TOP = 3, MONTH_BAR_WIDTH = 105, MONTH_BAR_BOTTOM = 18;
constexpr int YEAR_BAR_TOP = 3, YEAR_BAR_WIDTH = 45, YEAR_BAR_BOTTOM = 17;

constexpr int TEXT_COLOUR = 2;
constexpr int BAR_COLOUR = 5;
constexpr int STRIP_COLOUR = 10;  // the board's bottom strip

constexpr int MARGIN = 8;
constexpr int COLUMNS = 3;
constexpr int CELL_WIDTH = 115;
constexpr int CELL_HEIGHT = 24;
constexpr int YEAR_CELL_WIDTH = 55;
constexpr int WIDTH = 2 * MARGIN + (COLUMNS - 1) * CELL_WIDTH + MONTH_BAR_WIDTH + 1;
constexpr int HEIGHT = 2 * MARGIN + 5 * CELL_HEIGHT - 5;

void CalendarStyle() {
  pc::SetColor(TEXT_COLOUR);
  pc::SetTextStyle(res::STROKED_FONT_RUSS, pc::HORIZ_DIR, pc::USER_CHAR_SIZE);
  pc::SetUserCharSize(2, 3, 1, 2);
  pc::SetFillStyle(pc::SOLID_FILL, BAR_COLOUR);
}

void DrawSample() {
  pc::SetFillStyle(pc::SOLID_FILL, STRIP_COLOUR);
  pc::Bar(0, 0, WIDTH - 1, HEIGHT - 1);
  CalendarStyle();
  for (int i = 0; i < 12; ++i) {
    const int x = MARGIN + (i % COLUMNS) * CELL_WIDTH;
    const int y = MARGIN + (i / COLUMNS) * CELL_HEIGHT;
    pc::Bar(x, y + MONTH_BAR_TOP, x + MONTH_BAR_WIDTH, y + MONTH_BAR_BOTTOM);
    pc::OutTextXY(x, y, pc::Cp866(MONTHS[i]));
  }
  for (int i = 0; i < 5; ++i) {
    const int x = MARGIN + i * YEAR_CELL_WIDTH;
    const int y = MARGIN + 4 * CELL_HEIGHT;
    pc::Bar(x, y + YEAR_BAR_TOP, x + YEAR_BAR_WIDTH, y + YEAR_BAR_BOTTOM);
    pc::OutTextXY(x, y, YEARS[i]);
  }
  pc::SetTextStyle(pc::DEFAULT_FONT, pc::HORIZ_DIR, 1);
}

}  // namespace

int main(int argc, char** argv) {
  int scale = 3;
  int arg = 1;
  if (argc > 2 && std::string(argv[1]) == "--scale") {
    scale = std::atoi(argv[2]);
    arg = 3;
  }
  if (argc - arg != 2 || scale < 1 || scale > 8) {
    std::cerr << "usage: render_calendar_sample [--scale 1..8] DATA_DIR OUT.png\n";
    return 2;
  }
  // Named from where the tool was started, before it moves to the data.
  const std::string out = std::filesystem::absolute(argv[arg + 1]).string();
  if (chdir(argv[arg]) != 0) {
    std::cerr << "render_calendar_sample: no directory " << argv[arg] << "\n";
    return 2;
  }
  try {
    pc::SetHeapBudget(pc::DEFAULT_HEAP_BUDGET);
    pc::InitGraph();
    res::SetGamePalette();
    res::LoadStrokedFont();
    DrawSample();
  } catch (const pc::ProgramExit& e) {
    return e.code;
  }
  if (!preview::WritePagePng(out, scale, false, WIDTH, HEIGHT)) {
    std::cerr << "render_calendar_sample: cannot write " << out << "\n";
    return 1;
  }
  return 0;
}
