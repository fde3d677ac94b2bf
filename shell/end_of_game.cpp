#include "shell/end_of_game.h"

#include <array>
#include <string>

#include "lang/texts.h"
#include "platform/clock.h"
#include "platform/cp866.h"
#include "platform/ega.h"
#include "platform/graph.h"
#include "platform/keyboard.h"
#include "shell/answer_keys.h"
#include "shell/number_text.h"
#include "shell/question_box.h"
#include "shell/shell_state.h"
#include "shell/status_lines.h"
#include "windows/page_copy.h"

namespace shell {

namespace {

// The quit question's box, and the wider area it is removed from.
constexpr pc::Rect QUESTION_FILL = {383, 326, 538, 348};
constexpr pc::Rect QUESTION_FRAME = {382, 325, 539, 349};
constexpr pc::Rect QUESTION_AREA = {382, 324, 539, 349};
constexpr int QUESTION_BACK = 1;
constexpr int QUESTION_TEXT = 15;
constexpr int QUESTION_Y = 327;
constexpr int CHOICES_X = 435, CHOICES_Y = 339;
constexpr const char* WAIT_QUIT = "quit";

constexpr int REPORT_TEXT = 1;
constexpr int REPORT_UNDERLINE = 5;
constexpr int REPORT_CHANGE = 13;
constexpr int REPORT_DECIMALS = 2;
constexpr unsigned REPORT_PAUSE_MS = 2;
// The rows of the report's lines (where each starts across is the
// language's), and how far below its line a number is underlined.
constexpr int START_CASH_Y = 200, CASH_NOW_Y = 220, UNCHANGED_Y = 250;
constexpr int BESIDES_Y = 240, CHANGE_Y = 256;
constexpr int UNDERLINE_BELOW = 10;
constexpr int UNCHANGED_UNDERLINE = 64;  // the line under an unchanged value, whatever its length

struct FilledBox {
  pc::Rect rect;
  int colour;
};
// In drawing order: the second box covers part of the first.
constexpr std::array<FilledBox, 2> REPORT_FILLS = {{
    {{20, 165, 500, 315}, 10},
    {{50, 190, 520, 275}, 8},
}};
// The three frames in colour 0 lie within a pixel of one another and form one thick outline; the
// last runs one pixel outside them.
constexpr std::array<FilledBox, 4> REPORT_FRAMES = {{
    {{50, 190, 520, 275}, 0},
    {{49, 189, 521, 276}, 0},
    {{51, 189, 519, 276}, 0},
    {{48, 188, 522, 277}, 6},
}};

void DrawText(int x, int y, const std::string& cp866, int colour) {
  pc::SetColor(colour);
  pc::OutTextXY(x, y, cp866);
}

void Underline(int x, int y, const std::string& number) {
  pc::SetColor(REPORT_UNDERLINE);
  // Eight pixels a character: 8 characters from x = 355 end at 419.
  pc::Line(x, y, x + 8 * static_cast<int>(number.size()), y);
}

std::string Money(double value, int width) {
  return FixedText(value, width, REPORT_DECIMALS);
}

// The question goes the way the board beneath it came: from page 1's clean
// copy, whole byte columns, all four planes.
void RemoveQuestion() {
  // Columns are 8 pixels wide: 382 / 8 = 47 and 539 / 8 = 67, so 21 columns go back, pixels 376 to
  // 543. The strips beside the box are copied from page 1 along with it.
  const int firstColumn = QUESTION_AREA.x1 / 8;
  const int columns = QUESTION_AREA.x2 / 8 - firstColumn + 1;
  win::CopyPageBytes(pc::SEG_PAGE1, pc::SEG_PAGE0, QUESTION_AREA.y1, QUESTION_AREA.y2, firstColumn,
                     columns);
}

void DrawReportBox() {
  for (const FilledBox& b : REPORT_FILLS) {
    pc::SetFillStyle(pc::SOLID_FILL, b.colour);
    pc::Bar(b.rect.x1, b.rect.y1, b.rect.x2, b.rect.y2);
  }
  for (const FilledBox& b : REPORT_FRAMES) {
    pc::SetColor(b.colour);
    pc::Rectangle(b.rect.x1, b.rect.y1, b.rect.x2, b.rect.y2);
  }
}

// What the report compares. Buy orders still standing when the game ends can
// never be filled, so the money held back for them counts as cash, not as
// shares.
struct ReportFigures {
  double cash;
  double sharesBefore;
  double sharesNow;
};

ReportFigures Figures(const game::GameState& g) {
  double heldBack = 0.0;
  for (const game::Company& c : g.companies) {
    if (c.orderMode == game::ORDER_BUY) heldBack += c.buyQty * c.buyPrice;
  }
  const double cash = g.cash[g.month] + heldBack;
  return {cash, g.initialCapital - g.initialCash,
          g.capitalWindow[game::NewestSlot(g.month)] - cash};
}

// A line with its number at row y, the number underlined 10 rows below.
void DrawReportLine(const lang::ReportLine& line, int y, const std::string& number) {
  DrawText(line.x, y, pc::Cp866(line.before) + number + pc::Cp866(line.after), REPORT_TEXT);
  Underline(line.underlineX, y + UNDERLINE_BELOW, number);
}

void DrawReportText(const game::GameState& g) {
  const lang::ProgramTexts& t = lang::Texts();
  const ReportFigures f = Figures(g);

  DrawReportLine(t.startCash, START_CASH_Y, Money(g.initialCash, 8));
  DrawReportLine(t.cashNow, CASH_NOW_Y, Money(f.cash, 9));

  if (f.sharesNow == f.sharesBefore) {
    DrawText(t.unchanged.x, UNCHANGED_Y, pc::Cp866(t.unchanged.before) + Money(f.sharesBefore, 8),
             REPORT_TEXT);
    pc::SetColor(REPORT_UNDERLINE);
    pc::Line(t.unchanged.underlineX, UNCHANGED_Y + UNDERLINE_BELOW,
             t.unchanged.underlineX + UNCHANGED_UNDERLINE, UNCHANGED_Y + UNDERLINE_BELOW);
    return;
  }
  DrawText(t.besidesX, BESIDES_Y, pc::Cp866(t.besides), REPORT_TEXT);
  DrawText(t.changeX, CHANGE_Y,
           pc::Cp866(f.sharesNow >= f.sharesBefore ? t.rose : t.fell) + Money(f.sharesBefore, 8) +
               pc::Cp866(t.to) + Money(f.sharesNow, 8),
           REPORT_CHANGE);
}

}  // namespace

bool AskQuit() {
  const lang::ProgramTexts& t = lang::Texts();
  DrawQuestionBox({QUESTION_FILL, QUESTION_FRAME, QUESTION_BACK, QUESTION_TEXT});
  DrawText(t.quitQuestionX, QUESTION_Y, pc::Cp866(t.quitQuestion), QUESTION_TEXT);
  DrawText(CHOICES_X, CHOICES_Y, pc::Cp866(t.quitChoices), QUESTION_TEXT);
  const uint8_t answer = pc::ReadWholeKey(WAIT_QUIT).character;
  RemoveQuestion();
  return IsYesKey(answer);
}

void EndOfGame() {
  game::GameState& g = Game();
  if (g.month < game::GAME_LENGTH && !AskQuit()) return;
  g.gameOver = true;
  pc::SetLineStyle(pc::SOLID_LINE, 0, pc::NORM_WIDTH);
  pc::SetTextStyle(pc::DEFAULT_FONT, pc::HORIZ_DIR, 1);
  DrawReportBox();
  DrawReportText(g);
  PublishReportStatus(g);
  pc::Delay(REPORT_PAUSE_MS);
}

}  // namespace shell
