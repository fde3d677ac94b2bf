#include "shell/end_of_game.h"

#include <array>
#include <string>

#include "platform/clock.h"
#include "platform/cp866.h"
#include "platform/ega.h"
#include "platform/graph.h"
#include "platform/keyboard.h"
#include "shell/number_text.h"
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
constexpr const char* WAIT_QUIT = "quit";

// Yes on the Russian keyboard: Д, д (CP866), and L, l (the key Д is on).
constexpr std::array<uint8_t, 4> YES_KEYS = {132, 164, 'L', 'l'};

constexpr int REPORT_TEXT = 1;
constexpr int REPORT_UNDERLINE = 5;
constexpr int REPORT_CHANGE = 13;
constexpr int REPORT_DECIMALS = 2;
constexpr unsigned REPORT_PAUSE_MS = 2;

struct FilledBox {
  pc::Rect rect;
  int colour;
};
constexpr std::array<FilledBox, 2> REPORT_FILLS = {{
    {{20, 165, 500, 315}, 10},
    {{50, 190, 520, 275}, 8},
}};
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
  pc::Line(x, y, x + 8 * static_cast<int>(number.size()), y);
}

std::string Money(double value, int width) {
  return FixedText(value, width, REPORT_DECIMALS);
}

// The question goes the way the board beneath it came: from page 1's clean
// copy, whole byte columns, all four planes.
void RemoveQuestion() {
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

void DrawReportText(const game::GameState& g) {
  static const std::string startLine = pc::Cp866("На начало игры Ваш капитал составлял ");
  static const std::string inCash = pc::Cp866(" наличными");
  static const std::string nowLine = pc::Cp866("Теперь у Вас ");
  static const std::string nowInCash = pc::Cp866("  наличными");
  static const std::string unchanged = pc::Cp866("Ваш капитал в акциях не изменился и составляет ");
  static const std::string besides = pc::Cp866("Кроме того, Ваш капитал в акциях");
  static const std::string rose = pc::Cp866("увеличился с ");
  static const std::string fell = pc::Cp866("уменьшился с ");
  static const std::string to = pc::Cp866(" до ");

  const ReportFigures f = Figures(g);

  const std::string initialCash = Money(g.initialCash, 8);
  DrawText(60, 200, startLine + initialCash + inCash, REPORT_TEXT);
  Underline(355, 210, initialCash);

  const std::string cashNow = Money(f.cash, 9);
  DrawText(150, 220, nowLine + cashNow + nowInCash, REPORT_TEXT);
  Underline(258, 230, cashNow);

  if (f.sharesNow == f.sharesBefore) {
    DrawText(60, 250, unchanged + Money(f.sharesBefore, 8), REPORT_TEXT);
    pc::SetColor(REPORT_UNDERLINE);
    pc::Line(436, 260, 500, 260);
    return;
  }
  DrawText(153, 240, besides, REPORT_TEXT);
  DrawText(150, 256,
           (f.sharesNow >= f.sharesBefore ? rose : fell) + Money(f.sharesBefore, 8) + to +
               Money(f.sharesNow, 8),
           REPORT_CHANGE);
}

}  // namespace

bool AskQuit() {
  static const std::string question = pc::Cp866("Выйти из программы?");
  static const std::string choices = pc::Cp866(" (Д/Н)");
  pc::SetFillStyle(pc::SOLID_FILL, QUESTION_BACK);
  pc::Bar(QUESTION_FILL.x1, QUESTION_FILL.y1, QUESTION_FILL.x2, QUESTION_FILL.y2);
  pc::SetLineStyle(pc::SOLID_LINE, 0, pc::NORM_WIDTH);
  pc::SetColor(QUESTION_TEXT);
  pc::Rectangle(QUESTION_FRAME.x1, QUESTION_FRAME.y1, QUESTION_FRAME.x2, QUESTION_FRAME.y2);
  pc::SetTextStyle(pc::DEFAULT_FONT, pc::HORIZ_DIR, 1);
  DrawText(386, 327, question, QUESTION_TEXT);
  DrawText(435, 339, choices, QUESTION_TEXT);
  const uint8_t answer = pc::ReadWholeKey(WAIT_QUIT).character;
  RemoveQuestion();
  for (uint8_t yes : YES_KEYS) {
    if (answer == yes) return true;
  }
  return false;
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
