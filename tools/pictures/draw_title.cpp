// The title: the game's name in large gold letters over an exchange
// building, a rising chart and stacks of coins, and the invitation to press a
// key. It is loaded under the first palette and stays on the screen under the
// game palette while the program waits for the key; the two differ only in
// indices 0 and 15 (black and white trade places), so the title uses neither
// and looks the same under both.
#include <string>
#include <string_view>
#include <vector>

#include "platform/graph.h"
#include "resources/palettes.h"
#include "tools/pictures/picture_art.h"
#include "tools/pictures/picture_drawings.h"

namespace pics {

namespace {

using namespace pc;   // the drawing routines
using namespace res;  // the colour names, the same under both palettes but 0 and 15

constexpr int SKY = COLOUR_BLUE;
constexpr int SHADE = COLOUR_DARK_GREY;
constexpr int MARBLE = COLOUR_LIGHT_GREY;
constexpr int GLINT = COLOUR_LIGHT_CYAN;
constexpr int CENTRE = 320;

// "{version}" in a text of the source stands for the program's version, so
// that the title says what --version and the package say.
std::string WithVersion(std::string text) {
  static constexpr std::string_view MARK = "{version}";
  if (const size_t at = text.find(MARK); at != std::string::npos) {
    text.replace(at, MARK.size(), BOURSE_VERSION);
  }
  return text;
}

void DrawName(const std::string& name) {
  // Each letter enlarged eightfold with smooth diagonals, then flattened to
  // look square on the tall EGA pixels.
  std::vector<Bitmap> letters;
  int width = 0;
  constexpr int GAP = 10;
  for (char c : name) {
    Bitmap b = ProportionalText(std::string(1, c));
    b = ScaleHeight(Scale2x(Scale2x(Scale2x(b))), 46);
    width += b.width + (letters.empty() ? 0 : GAP);
    letters.push_back(b);
  }
  std::vector<int> gold(46, COLOUR_LIGHT_YELLOW);
  for (int row = 30; row < 46; ++row)
    gold[row] = row < 34 ? COLOUR_LIGHT_YELLOW : COLOUR_DARK_YELLOW;
  int x = CENTRE - width / 2;
  constexpr int TOP = 16;
  for (const Bitmap& b : letters) {
    const Bitmap rim = Dilate(b);
    for (int d = 4; d >= 1; --d) Paint(rim, x + d, TOP + d, d == 4 ? SHADE : COLOUR_RED);
    Paint(rim, x, TOP, COLOUR_DARK_YELLOW);
    PaintRows(b, x, TOP, gold);
    x += b.width + GAP;
  }
}

void DrawGrid(int x1, int y1, int x2, int y2) {
  for (int y = y1; y <= y2; y += 16) {
    for (int x = x1; x <= x2; x += 4) PutPixel(x, y, COLOUR_LIGHT_BLUE);
  }
  for (int x = x1; x <= x2; x += 20) {
    for (int y = y1; y <= y2; y += 3) PutPixel(x, y, COLOUR_LIGHT_BLUE);
  }
}

void DrawChart() {
  const int points[][2] = {{40, 272},  {100, 252}, {160, 262}, {220, 222}, {280, 236},
                           {350, 190}, {410, 204}, {480, 150}, {540, 162}, {596, 118}};
  SetLineStyle(SOLID_LINE, 0xFFFF, THICK_WIDTH);
  SetColor(COLOUR_LIGHT_GREEN);
  for (size_t i = 1; i < std::size(points); ++i) {
    Line(points[i - 1][0], points[i - 1][1], points[i][0], points[i][1]);
  }
  SetLineStyle(SOLID_LINE, 0xFFFF, NORM_WIDTH);
  // The arrow head at the last point.
  for (int k = 0; k < 9; ++k) HLine(596 - k, 596 + k / 3, 114 + k, COLOUR_LIGHT_GREEN);
}

void DrawColumn(int x, int top, int bottom) {
  FillBox(x - 2, top, x + 15, top + 3, MARBLE);  // capital
  HLine(x - 2, x + 15, top, GLINT);
  FillBox(x, top + 4, x + 13, bottom - 4, MARBLE);
  VLine(x + 1, top + 4, bottom - 4, GLINT);
  VLine(x + 5, top + 4, bottom - 4, GLINT);
  VLine(x + 9, top + 4, bottom - 4, SHADE);
  VLine(x + 12, top + 4, bottom - 4, SHADE);
  VLine(x + 13, top + 4, bottom - 4, SHADE);
  FillBox(x - 2, bottom - 3, x + 15, bottom, MARBLE);  // base
  HLine(x - 2, x + 15, bottom - 3, GLINT);
  HLine(x - 2, x + 15, bottom, SHADE);
}

void DrawBuilding(const std::string& frieze) {
  constexpr int LEFT = 214, RIGHT = 426, APEX = 130, EAVES = 166;
  // Pediment.
  for (int y = APEX; y <= EAVES; ++y) {
    const int half = (y - APEX) * (RIGHT - LEFT) / 2 / (EAVES - APEX);
    HLine(CENTRE - half, CENTRE + half, y, MARBLE);
    PutPixel(CENTRE - half, y, GLINT);
    PutPixel(CENTRE + half, y, SHADE);
  }
  for (int y = APEX + 10; y <= EAVES - 4; ++y) {
    const int half = (y - APEX - 10) * (RIGHT - LEFT - 48) / 2 / (EAVES - APEX - 14);
    HLine(CENTRE - half, CENTRE + half, y, SHADE);
  }
  FillEllipse(CENTRE, EAVES - 12, 9, 7, COLOUR_LIGHT_YELLOW);  // a coin in the tympanum
  FillEllipse(CENTRE, EAVES - 12, 6, 4, COLOUR_DARK_YELLOW);
  // Cornice and frieze with the name.
  FillBox(LEFT - 6, EAVES + 1, RIGHT + 6, EAVES + 5, MARBLE);
  HLine(LEFT - 6, RIGHT + 6, EAVES + 1, GLINT);
  HLine(LEFT - 6, RIGHT + 6, EAVES + 5, SHADE);
  FillBox(LEFT, EAVES + 6, RIGHT, EAVES + 19, MARBLE);
  HLine(LEFT, RIGHT, EAVES + 19, SHADE);
  TextCentred(CENTRE, EAVES + 9, frieze, SKY);
  // Columns and the hall behind them.
  constexpr int COLUMN_TOP = EAVES + 20, COLUMN_BOTTOM = 264;
  FillBox(LEFT + 4, COLUMN_TOP, RIGHT - 4, COLUMN_BOTTOM, SHADE);
  for (int y = COLUMN_TOP + 8; y < COLUMN_BOTTOM - 4; y += 12) {
    HLine(LEFT + 4, RIGHT - 4, y, SKY);
  }
  for (int i = 0; i < 6; ++i) DrawColumn(LEFT + 10 + i * 36, COLUMN_TOP, COLUMN_BOTTOM);
  // Steps.
  for (int s = 0; s < 3; ++s) {
    const int y = COLUMN_BOTTOM + 1 + s * 5;
    FillBox(LEFT - 8 - s * 8, y, RIGHT + 8 + s * 8, y + 4, MARBLE);
    HLine(LEFT - 8 - s * 8, RIGHT + 8 + s * 8, y, GLINT);
    HLine(LEFT - 8 - s * 8, RIGHT + 8 + s * 8, y + 4, SHADE);
  }
}

void DrawCoin(int cx, int y) {
  constexpr int RX = 20, RY = 5, THICK = 4;
  FillEllipse(cx, y + THICK, RX + 1, RY + 1, SHADE);
  FillEllipse(cx, y + THICK, RX, RY, COLOUR_DARK_YELLOW);
  FillBox(cx - RX, y, cx + RX, y + THICK, COLOUR_DARK_YELLOW);
  FillEllipse(cx, y, RX, RY, COLOUR_LIGHT_YELLOW);
  FillEllipse(cx, y, RX - 5, RY - 2, COLOUR_DARK_YELLOW);
  FillEllipse(cx, y - 1, RX - 6, RY - 3, COLOUR_LIGHT_YELLOW);
}

void DrawCoinStack(int cx, int bottom, int count) {
  for (int i = 0; i < count; ++i) DrawCoin(cx, bottom - 5 - i * 5);
}

}  // namespace

bool DrawTitle(const PictureSource& source, std::string& error) {
  std::string name, latin, subtitle, credit, prompt;
  if (!FindText(source, "name", name, error) || !FindText(source, "latin", latin, error) ||
      !FindText(source, "subtitle", subtitle, error) ||
      !FindText(source, "credit", credit, error) || !FindText(source, "prompt", prompt, error)) {
    return false;
  }
  FillBox(0, 0, 639, 349, SKY);
  DrawGrid(40, 110, 600, 286);
  DrawChart();
  DrawName(name);
  TextCentred(CENTRE, 76, latin, MARBLE);
  TextCentred(CENTRE, 90, subtitle, COLOUR_LIGHT_CYAN);
  DrawBuilding(name);
  DrawCoinStack(110, 286, 4);
  DrawCoinStack(160, 286, 2);
  DrawCoinStack(480, 286, 5);
  DrawCoinStack(530, 286, 7);
  TextCentred(CENTRE, 300, WithVersion(credit), MARBLE);
  const int w = TextWidth(prompt);
  Frame(CENTRE - w / 2 - 12, 318, CENTRE + w / 2 + 12, 335, COLOUR_LIGHT_CYAN);
  TextCentred(CENTRE, 323, prompt, COLOUR_LIGHT_YELLOW);
  return true;
}

}  // namespace pics
