// The exchange board: a title band, a desk under the two permanent windows,
// the column of command buttons on the right and the calendar strip along
// the bottom, where the calendar draws the month and the year.
#include <string>

#include "platform/graph.h"
#include "platform/palettes.h"
#include "tools/picture_art.h"
#include "tools/picture_drawings.h"

namespace pics {

namespace {

using namespace pc;  // the colour names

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
  for (int y = HEADER_BOTTOM + 3; y < STRIP_TOP - 1; y += 2) {
    for (int x = 2; x < PANEL_LEFT - 2; ++x) {
      if ((x + y) % 8 == 0) PutPixel(x, y, COLOUR_BLACK);
    }
  }
  // Sunk into the frame: shadow above and left, light below and right.
  HLine(0, PANEL_LEFT - 1, HEADER_BOTTOM + 1, COLOUR_BLACK);
  VLine(0, HEADER_BOTTOM + 1, STRIP_TOP - 1, COLOUR_BLACK);
  VLine(PANEL_LEFT - 1, HEADER_BOTTOM + 1, STRIP_TOP - 1, COLOUR_LIGHT_GREY);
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
}

void DrawPanel(const std::string& caption) {
  FillBox(PANEL_LEFT, HEADER_BOTTOM + 1, RIGHT, STRIP_TOP - 1, COLOUR_BLUE);
  TextCentred(597, 48, caption, COLOUR_LIGHT_YELLOW);
}

void DrawStrip(const std::string& dateLabel) {
  FillBox(0, STRIP_TOP, RIGHT, BOTTOM, COLOUR_CYAN);
  HLine(0, RIGHT, STRIP_TOP, COLOUR_BLACK);
  HLine(0, RIGHT, STRIP_TOP + 1, COLOUR_LIGHT_CYAN);
  FillBox(MONTH_BAR[0], MONTH_BAR[1], MONTH_BAR[2], MONTH_BAR[3], COLOUR_LIGHT_CYAN);
  FillBox(YEAR_BAR[0], YEAR_BAR[1], YEAR_BAR[2], YEAR_BAR[3], COLOUR_LIGHT_CYAN);
  Text(MONTH_BAR[0] - 8 - TextWidth(dateLabel), 330, dateLabel, COLOUR_BLACK);
}

void DrawButton(const ButtonFace& b) {
  FillBox(b.x1, b.y1, b.x2, b.y2, FACE);
  Frame(b.x1, b.y1, b.x2, b.y2, COLOUR_BLACK);
  Bevel(b.x1 + 1, b.y1 + 1, b.x2 - 1, b.y2 - 1, FACE_LIGHT, FACE_DARK);
  const int y = b.y1 + (b.y2 - b.y1 + 1 - 7) / 2;
  int left = b.x1 + 2;
  if (!b.key.empty()) {
    Text(b.x1 + 4, y, b.key, FACE_KEY);
    left = b.x1 + 4 + TextWidth(b.key) + 1;
  }
  TextCentred((left + b.x2 - 2) / 2 + 1, y, b.word, FACE_WORD);
}

}  // namespace

bool DrawBoard(const PictureSource& source, std::string& error) {
  std::string title, subtitle, menu, date;
  if (!FindText(source, "header", title, error) ||
      !FindText(source, "subheader", subtitle, error) || !FindText(source, "menu", menu, error) ||
      !FindText(source, "date", date, error)) {
    return false;
  }
  if (source.buttons.size() != BUTTON_COUNT) {
    error = source.path + ": the board needs its " + std::to_string(BUTTON_COUNT) + " buttons";
    return false;
  }
  DrawHeader(title, subtitle);
  DrawDesk();
  DrawPanel(menu);
  DrawStrip(date);
  for (const ButtonFace& b : source.buttons) DrawButton(b);
  return true;
}

}  // namespace pics
