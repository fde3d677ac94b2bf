// The title: the game's name in large gold letters over an exchange
// building, a rising chart and stacks of coins, and the invitation to press a
// key. It is shown under the first palette, where index 0 is black and 15
// white; the other indices look as in the game.
#include <string>
#include <vector>

#include "platform/graph.h"
#include "platform/palettes.h"
#include "tools/picture_art.h"
#include "tools/picture_drawings.h"

namespace pics {

namespace {

using namespace pc;  // the colour names that both palettes share

constexpr int BLACK = 0;   // under the first palette
constexpr int WHITE = 15;  // under the first palette
constexpr int CENTRE = 320;

// Builds all the letters before drawing any, since the start of the name depends on its whole
// width.
void DrawName(const std::string& name) {
  // Each letter enlarged eightfold with smooth diagonals, then flattened to
  // look square on the tall EGA pixels.
  std::vector<Bitmap> letters;
  int width = 0;
  constexpr int GAP = 10;
  for (char c : name) {
    Bitmap b = ProportionalText(std::string(1, c));
    // Three doublings make the eightfold size; the 46 rows must match the length of `gold` below,
    // which has a colour for each row.
    b = ScaleHeight(Scale2x(Scale2x(Scale2x(b))), 46);
    // A gap is counted before each letter but the first, so this has to run before push_back.
    // Widths of 60, 50 and 40 make 170, and the name starts at 320 - 85 = 235.
    width += b.width + (letters.empty() ? 0 : GAP);
    letters.push_back(b);
  }
  std::vector<int> gold(46, COLOUR_LIGHT_YELLOW);
  // From the top: 4 white rows, 30 light yellow ones and 12 dark yellow ones, like light falling
  // on metal from above.
  for (int row = 0; row < 4; ++row) gold[row] = WHITE;
  for (int row = 30; row < 46; ++row)
    gold[row] = row < 34 ? COLOUR_LIGHT_YELLOW : COLOUR_DARK_YELLOW;
  int x = CENTRE - width / 2;
  constexpr int TOP = 16;
  for (const Bitmap& b : letters) {
    const Bitmap rim = Dilate(b);
    // The depth is painted from the farthest copy inwards, each covering part of the one before:
    // black at 4 pixels, then red at 3, 2 and 1. The rim and the golden face go on last.
    for (int d = 4; d >= 1; --d) Paint(rim, x + d, TOP + d, d == 4 ? BLACK : COLOUR_RED);
    Paint(rim, x, TOP, COLOUR_DARK_YELLOW);
    PaintRows(b, x, TOP, gold);
    x += b.width + GAP;
  }
}

// Lines of dots on every second pixel, 16 pixels apart down the screen and 20 across. Both corners
// are included when the spans are multiples of those steps, as 560 by 176 is.
void DrawGrid(int x1, int y1, int x2, int y2) {
  for (int y = y1; y <= y2; y += 16) {
    for (int x = x1; x <= x2; x += 2) PutPixel(x, y, COLOUR_DARK_GREY);
  }
  for (int x = x1; x <= x2; x += 20) {
    for (int y = y1; y <= y2; y += 2) PutPixel(x, y, COLOUR_DARK_GREY);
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
  // The line style stays set in the graphics library, so the thick pen is put back before anything
  // else is drawn.
  SetLineStyle(SOLID_LINE, 0xFFFF, NORM_WIDTH);
  // The arrow head at the last point.
  for (int k = 0; k < 9; ++k) HLine(596 - k, 596 + k / 3, 114 + k, COLOUR_LIGHT_GREEN);
}

// The shaft is 14 pixels wide from x, with capital and base two pixels wider on each side. Those
// take four rows each, so `bottom` must be at least top + 8 to leave a shaft. White on the left
// and dark grey on the right make it look round.
void DrawColumn(int x, int top, int bottom) {
  FillBox(x - 2, top, x + 15, top + 3, COLOUR_LIGHT_GREY);  // capital
  HLine(x - 2, x + 15, top, WHITE);
  FillBox(x, top + 4, x + 13, bottom - 4, COLOUR_LIGHT_GREY);
  VLine(x + 1, top + 4, bottom - 4, WHITE);
  VLine(x + 5, top + 4, bottom - 4, WHITE);
  VLine(x + 9, top + 4, bottom - 4, COLOUR_DARK_GREY);
  VLine(x + 12, top + 4, bottom - 4, COLOUR_DARK_GREY);
  VLine(x + 13, top + 4, bottom - 4, COLOUR_DARK_GREY);
  FillBox(x - 2, bottom - 3, x + 15, bottom, COLOUR_LIGHT_GREY);  // base
  HLine(x - 2, x + 15, bottom - 3, WHITE);
  HLine(x - 2, x + 15, bottom, COLOUR_DARK_GREY);
}

void DrawBuilding(const std::string& frieze) {
  constexpr int LEFT = 214, RIGHT = 426, APEX = 130, EAVES = 166;
  // Pediment.
  for (int y = APEX; y <= EAVES; ++y) {
    // The half width grows evenly from 0 at the apex to 106 at the eaves; halfway, at y 148, it is
    // 18 * 212 / 2 / 36 = 53. Multiplying before dividing keeps the integer steps fine.
    const int half = (y - APEX) * (RIGHT - LEFT) / 2 / (EAVES - APEX);
    HLine(CENTRE - half, CENTRE + half, y, COLOUR_LIGHT_GREY);
    PutPixel(CENTRE - half, y, WHITE);
    PutPixel(CENTRE + half, y, COLOUR_DARK_GREY);
  }
  for (int y = APEX + 10; y <= EAVES - 4; ++y) {
    // A smaller triangle in the same way, from 10 rows under the apex to 4 above the eaves, where
    // its half width reaches 82.
    const int half = (y - APEX - 10) * (RIGHT - LEFT - 48) / 2 / (EAVES - APEX - 14);
    HLine(CENTRE - half, CENTRE + half, y, COLOUR_DARK_GREY);
  }
  FillEllipse(CENTRE, EAVES - 12, 9, 7, COLOUR_LIGHT_YELLOW);  // a coin in the tympanum
  FillEllipse(CENTRE, EAVES - 12, 6, 4, COLOUR_DARK_YELLOW);
  // Cornice and frieze with the name.
  FillBox(LEFT - 6, EAVES + 1, RIGHT + 6, EAVES + 5, WHITE);
  FillBox(LEFT, EAVES + 6, RIGHT, EAVES + 19, COLOUR_LIGHT_GREY);
  HLine(LEFT, RIGHT, EAVES + 19, COLOUR_DARK_GREY);
  TextCentred(CENTRE, EAVES + 9, frieze, BLACK);
  // Columns and the hall behind them.
  constexpr int COLUMN_TOP = EAVES + 20, COLUMN_BOTTOM = 264;
  // The hall is filled first, so that the columns stand in front of it.
  FillBox(LEFT + 4, COLUMN_TOP, RIGHT - 4, COLUMN_BOTTOM, COLOUR_BLUE);
  for (int y = COLUMN_TOP + 8; y < COLUMN_BOTTOM - 4; y += 12) {
    HLine(LEFT + 4, RIGHT - 4, y, COLOUR_DARK_GREY);
  }
  for (int i = 0; i < 6; ++i) DrawColumn(LEFT + 10 + i * 36, COLUMN_TOP, COLUMN_BOTTOM);
  // Steps.
  for (int s = 0; s < 3; ++s) {
    // Each step is five rows high and reaches eight pixels farther out on both sides than the one
    // above.
    const int y = COLUMN_BOTTOM + 1 + s * 5;
    FillBox(LEFT - 8 - s * 8, y, RIGHT + 8 + s * 8, y + 4, COLOUR_LIGHT_GREY);
    HLine(LEFT - 8 - s * 8, RIGHT + 8 + s * 8, y, WHITE);
    HLine(LEFT - 8 - s * 8, RIGHT + 8 + s * 8, y + 4, COLOUR_DARK_GREY);
  }
}

void DrawCoin(int cx, int y) {
  constexpr int RX = 20, RY = 5, THICK = 4;
  // Painted from back to front: a black outline one pixel larger, the lower face, the side, then
  // the upper face with its ring.
  FillEllipse(cx, y + THICK, RX + 1, RY + 1, BLACK);
  FillEllipse(cx, y + THICK, RX, RY, COLOUR_DARK_YELLOW);
  FillBox(cx - RX, y, cx + RX, y + THICK, COLOUR_DARK_YELLOW);
  FillEllipse(cx, y, RX, RY, COLOUR_LIGHT_YELLOW);
  FillEllipse(cx, y, RX - 5, RY - 2, COLOUR_DARK_YELLOW);
  FillEllipse(cx, y - 1, RX - 6, RY - 3, COLOUR_LIGHT_YELLOW);
}

// Coins go from the bottom up, so each covers the upper face of the one beneath. Five pixels is
// the height of a coin's side, rows y to y + 4, so the sides meet without a gap.
void DrawCoinStack(int cx, int bottom, int count) {
  for (int i = 0; i < count; ++i) DrawCoin(cx, bottom - 5 - i * 5);
}

}  // namespace

// Looks up all the texts before the first pixel, so a missing one leaves the picture undrawn.
bool DrawTitle(const PictureSource& source, std::string& error) {
  std::string name, latin, subtitle, credit, prompt;
  if (!FindText(source, "name", name, error) || !FindText(source, "latin", latin, error) ||
      !FindText(source, "subtitle", subtitle, error) ||
      !FindText(source, "credit", credit, error) || !FindText(source, "prompt", prompt, error)) {
    return false;
  }
  FillBox(0, 0, 639, 349, BLACK);
  // The order is the depth of the scene: the chart covers the grid, and the building covers the
  // middle of the chart.
  DrawGrid(40, 110, 600, 286);
  DrawChart();
  DrawName(name);
  TextCentred(CENTRE, 76, latin, COLOUR_LIGHT_GREY);
  TextCentred(CENTRE, 90, subtitle, COLOUR_LIGHT_CYAN);
  DrawBuilding(name);
  DrawCoinStack(110, 286, 4);
  DrawCoinStack(160, 286, 2);
  DrawCoinStack(480, 286, 5);
  DrawCoinStack(530, 286, 7);
  TextCentred(CENTRE, 300, credit, COLOUR_LIGHT_GREY);
  const int w = TextWidth(prompt);
  // The frame follows the prompt's width with 12 pixels to spare on each side: a prompt of 100
  // gets a frame from 258 to 382.
  Frame(CENTRE - w / 2 - 12, 318, CENTRE + w / 2 + 12, 335, COLOUR_LIGHT_GREY);
  TextCentred(CENTRE, 323, prompt, WHITE);
  return true;
}

}  // namespace pics
