// The exchange board: a title band, a desk under the two permanent windows,
// the column of command buttons on the right and the calendar strip along
// the bottom, where the calendar draws the month and the year.
#include <iterator>
#include <string>

#include "platform/graph.h"
#include "resources/palettes.h"
#include "tools/pictures/picture_art.h"
#include "tools/pictures/picture_drawings.h"

namespace pics {

namespace {

using namespace pc;   // the drawing routines
using namespace res;  // the colour names

constexpr int RIGHT = 639, BOTTOM = 349;
constexpr int HEADER_BOTTOM = 44;
constexpr int PANEL_LEFT = 552;
constexpr int STRIP_TOP = 322;

// Where the calendar draws (the month over its bar, then the year).
constexpr int MONTH_BAR[4] = {105, 326, 210, 341};
constexpr int YEAR_BAR[4] = {220, 327, 265, 341};
constexpr int BUTTON_COUNT = 12;

constexpr int FACE = COLOUR_LIGHT_GREY;
constexpr int FACE_LIGHT = COLOUR_WHITE;
constexpr int FACE_DARK = COLOUR_DARK_GREY;
constexpr int FACE_KEY = COLOUR_RED;
constexpr int FACE_WORD = COLOUR_BLACK;

void DrawDesk() {
  FillBox(0, HEADER_BOTTOM + 1, PANEL_LEFT - 1, STRIP_TOP - 1, COLOUR_DARK_GREY);
  // A fine diagonal weave, just visible.
  for (int y = HEADER_BOTTOM + 4; y < STRIP_TOP - 2; y += 3) {
    for (int x = 2; x < PANEL_LEFT - 2; ++x) {
      if ((x + y) % 9 == 0) PutPixel(x, y, COLOUR_BLACK);
    }
  }
  // Sunk into the frame: shadow above and left, light below and right.
  HLine(0, PANEL_LEFT - 1, HEADER_BOTTOM + 1, COLOUR_BLACK);
  VLine(0, HEADER_BOTTOM + 1, STRIP_TOP - 1, COLOUR_BLACK);
  VLine(PANEL_LEFT - 1, HEADER_BOTTOM + 1, STRIP_TOP - 1, COLOUR_LIGHT_GREY);
}

// The exchange's emblem on a plaque set into the desk where no window lies
// at the start: a portico of four columns over the year of foundation.
void DrawEmblem(int cx, int top, const std::string& caption) {
  constexpr int LIGHT = COLOUR_LIGHT_GREY, DARK = COLOUR_BLACK;
  constexpr int HALF = 40, ROOF = 16;
  FillBox(cx - HALF - 14, top - 6, cx + HALF + 14, top + 90, COLOUR_DARK_GREY);
  Bevel(cx - HALF - 14, top - 6, cx + HALF + 14, top + 90, DARK, LIGHT);
  SetColor(LIGHT);
  Line(cx - HALF, top + ROOF, cx, top);
  SetColor(DARK);
  Line(cx + 1, top + 1, cx + HALF, top + ROOF);
  HLine(cx - HALF, cx + HALF, top + ROOF, DARK);
  Bevel(cx - HALF - 4, top + ROOF + 2, cx + HALF + 4, top + ROOF + 8, LIGHT, DARK);
  constexpr int COLUMN_TOP = ROOF + 11, COLUMN_BOTTOM = ROOF + 44;
  for (int i = 0; i < 4; ++i) {
    const int x = cx - HALF + 6 + i * 22;
    Bevel(x, top + COLUMN_TOP, x + 8, top + COLUMN_BOTTOM, LIGHT, DARK);
  }
  Bevel(cx - HALF - 4, top + COLUMN_BOTTOM + 2, cx + HALF + 4, top + COLUMN_BOTTOM + 5, LIGHT,
        DARK);
  Bevel(cx - HALF - 8, top + COLUMN_BOTTOM + 7, cx + HALF + 8, top + COLUMN_BOTTOM + 10, LIGHT,
        DARK);
  TextCentred(cx + 1, top + COLUMN_BOTTOM + 19, caption, DARK);
  TextCentred(cx, top + COLUMN_BOTTOM + 18, caption, LIGHT);
}

// Two small charts set into the title band: a rising price line, and the
// month's bars of rises and falls.
void DrawInset(int x1, int y1, int x2, int y2) {
  FillBox(x1, y1, x2, y2, COLOUR_BLACK);
  Bevel(x1 - 1, y1 - 1, x2 + 1, y2 + 1, COLOUR_BLACK, COLOUR_LIGHT_BLUE);
  for (int x = x1 + 4; x < x2; x += 8) {
    for (int y = y1 + 2; y < y2; y += 2) PutPixel(x, y, COLOUR_DARK_GREY);
  }
}

void DrawPriceLine(int x1, int y1, int x2, int y2) {
  DrawInset(x1, y1, x2, y2);
  const int w = x2 - x1 - 4, h = y2 - y1 - 4;
  const int points[][2] = {{0, 80}, {18, 62}, {32, 70}, {50, 40}, {64, 50}, {82, 18}, {100, 10}};
  SetColor(COLOUR_LIGHT_GREEN);
  for (size_t i = 1; i < std::size(points); ++i) {
    Line(x1 + 2 + points[i - 1][0] * w / 100, y1 + 2 + points[i - 1][1] * h / 100,
         x1 + 2 + points[i][0] * w / 100, y1 + 2 + points[i][1] * h / 100);
  }
}

void DrawPriceBars(int x1, int y1, int x2, int y2) {
  DrawInset(x1, y1, x2, y2);
  // Each bar: top and bottom (percent of the height), rising or falling.
  const int bars[][3] = {{55, 85, 1}, {45, 70, 1}, {50, 65, 0}, {35, 60, 1}, {40, 55, 0},
                         {25, 50, 1}, {20, 40, 1}, {28, 42, 0}, {10, 35, 1}};
  const int h = y2 - y1 - 4;
  for (size_t i = 0; i < std::size(bars); ++i) {
    const int x = x1 + 6 + int(i) * 8;
    FillBox(x, y1 + 2 + bars[i][0] * h / 100, x + 3, y1 + 2 + bars[i][1] * h / 100,
            bars[i][2] ? COLOUR_LIGHT_GREEN : COLOUR_LIGHT_RED);
  }
}

void DrawHeader(const std::string& title, const std::string& subtitle) {
  FillBox(0, 0, RIGHT, HEADER_BOTTOM, COLOUR_BLUE);
  HLine(0, RIGHT, 0, COLOUR_LIGHT_BLUE);
  const Bitmap big = Scale2x(ProportionalText(title, 5));
  const int x = (RIGHT + 1 - big.width) / 2;
  Paint(big, x + 2, 7, COLOUR_BLACK);
  PaintRows(big, x, 5,
            {COLOUR_WHITE, COLOUR_WHITE, COLOUR_LIGHT_YELLOW, COLOUR_LIGHT_YELLOW,
             COLOUR_LIGHT_YELLOW, COLOUR_LIGHT_YELLOW, COLOUR_LIGHT_YELLOW, COLOUR_LIGHT_YELLOW,
             COLOUR_LIGHT_YELLOW, COLOUR_LIGHT_YELLOW, COLOUR_DARK_YELLOW});
  TextCentred((RIGHT + 1) / 2, 29, subtitle, COLOUR_LIGHT_CYAN);
  HLine(x, x + big.width, 25, COLOUR_CYAN);
  DrawPriceLine(16, 8, 96, 36);
  DrawPriceBars(RIGHT - 96, 8, RIGHT - 16, 36);
}

void DrawPanel(const std::string& caption) {
  FillBox(PANEL_LEFT, HEADER_BOTTOM + 1, RIGHT, STRIP_TOP - 1, COLOUR_BLUE);
  TextCentred(597, 48, caption, COLOUR_LIGHT_YELLOW);
}

void DrawStrip(const std::string& dateLabel) {
  FillBox(0, STRIP_TOP, RIGHT, BOTTOM, COLOUR_CYAN);
  HLine(0, RIGHT, STRIP_TOP, COLOUR_BLACK);
  HLine(0, RIGHT, STRIP_TOP + 1, COLOUR_LIGHT_CYAN);
  // The bars sunk into the strip; the calendar's text stays inside them.
  for (const int* bar : {MONTH_BAR, YEAR_BAR}) {
    Bevel(bar[0] - 1, bar[1] - 1, bar[2] + 1, bar[3] + 1, COLOUR_BLACK, COLOUR_WHITE);
    FillBox(bar[0], bar[1], bar[2], bar[3], COLOUR_LIGHT_CYAN);
  }
  Text(MONTH_BAR[0] - 8 - TextWidth(dateLabel), 330, dateLabel, COLOUR_BLACK);
}

void DrawButton(const ButtonFace& b) {
  FillBox(b.x1, b.y1, b.x2, b.y2, FACE);
  Frame(b.x1, b.y1, b.x2, b.y2, COLOUR_BLACK);
  Bevel(b.x1 + 1, b.y1 + 1, b.x2 - 1, b.y2 - 1, FACE_LIGHT, FACE_DARK);
  const int y = b.y1 + (b.y2 - b.y1 + 1 - 7) / 2;
  // The key number at the left, the word centred in what is left.
  int left = b.x1 + 3;
  if (!b.key.empty()) {
    Text(b.x1 + 4, y, b.key, FACE_KEY);
    left = b.x1 + 4 + TextWidth(b.key) + 3;
  }
  const int right = b.x2 - 3;
  Text(left + (right - left + 1 - TextWidth(b.word)) / 2, y, b.word, FACE_WORD);
}

}  // namespace

bool DrawBoard(const PictureSource& source, std::string& error) {
  std::string title, subtitle, menu, date, emblem;
  if (!FindText(source, "header", title, error) ||
      !FindText(source, "subheader", subtitle, error) || !FindText(source, "menu", menu, error) ||
      !FindText(source, "date", date, error) || !FindText(source, "emblem", emblem, error)) {
    return false;
  }
  if (source.buttons.size() != BUTTON_COUNT) {
    error = source.path + ": the board needs its " + std::to_string(BUTTON_COUNT) + " buttons";
    return false;
  }
  DrawHeader(title, subtitle);
  DrawDesk();
  DrawEmblem(480, 58, emblem);
  DrawPanel(menu);
  DrawStrip(date);
  for (const ButtonFace& b : source.buttons) DrawButton(b);
  return true;
}

}  // namespace pics
