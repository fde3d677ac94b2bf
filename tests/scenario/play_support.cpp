/*
 * Builds input scripts for the headless game and checks the state and screenshots that come back.
 * Tables of button and cell edges give the click points, and each script step appends one line of
 * text, so nothing runs until the finished text is handed to a run. Keyboard and mouse moves share
 * one tracked cursor cell. The screenshot check draws its own reference text on page 0 and
 * compares pixels with the shot.
 */
#include "tests/scenario/play_support.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdio>

#include "platform/ega.h"
#include "platform/graph.h"
#include "resources/upper_glyphs.h"

namespace scenario {

namespace {

// Absolute screen coordinates, unlike the two tables below; the last two buttons share the bottom
// row with button 10.
constexpr std::array<pc::Rect, 12> PANEL_BUTTONS = {{
    {565, 59, 629, 76},
    {565, 89, 629, 108},
    {565, 119, 629, 136},
    {565, 149, 629, 167},
    {565, 179, 629, 197},
    {565, 209, 629, 227},
    {565, 239, 629, 257},
    {565, 270, 629, 288},
    {565, 299, 629, 317},
    {565, 327, 629, 344},
    {403, 327, 467, 345},
    {486, 327, 549, 345},
}};

// Left and right of the order columns and of the trading buttons, relative to
// the trading window.
constexpr std::array<std::array<int, 2>, 3> CELL_COLUMNS = {{{220, 282}, {288, 350}, {356, 426}}};
constexpr std::array<std::array<int, 2>, 7> TRADE_BUTTONS = {
    {{10, 30}, {40, 60}, {70, 120}, {130, 180}, {190, 220}, {230, 300}, {310, 440}}};

constexpr int CELLS = 18;

}  // namespace

pc::Rect PanelButtonRect(int button) {
  return PANEL_BUTTONS[button - 1];
}
int PanelButtonX(int button) {
  const pc::Rect& r = PANEL_BUTTONS[button - 1];
  return (r.x1 + r.x2) / 2;
}
int PanelButtonY(int button) {
  const pc::Rect& r = PANEL_BUTTONS[button - 1];
  return (r.y1 + r.y2) / 2;
}

// Cells are numbered down each column, six to a column: cell 14 gives index 13 / 6 = 2, so x = 24
// + (356 + 426) / 2 = 415.
int CellX(int cell) {
  const auto& c = CELL_COLUMNS[(cell - 1) / 6];
  return TRADING_WINDOW.x1 + (c[0] + c[1]) / 2;
}
int CellY(int cell) {
  const int company = (cell - 1) % 6 + 1;
  return TRADING_WINDOW.y1 + 41 + 10 * company;
}
int TradeButtonX(int button) {
  const auto& b = TRADE_BUTTONS[button - 1];
  return TRADING_WINDOW.x1 + (b[0] + b[1]) / 2;
}
int TradeButtonY() {
  return TRADING_WINDOW.y1 + 132;
}

Script::Script() {
  text_ = PAST_TITLE;
}

Script& Script::Line(const std::string& line) {
  text_ += line + "\n";
  return *this;
}

Script& Script::Key(const std::string& name) {
  return Line("key " + name);
}

Script& Script::Keys(const std::string& name, int times) {
  for (int i = 0; i < times; ++i) Key(name);
  return *this;
}

Script& Script::Click(int x, int y) {
  return Line("click " + std::to_string(x) + " " + std::to_string(y));
}

Script& Script::Shot(const std::string& file) {
  return Line("shot " + file);
}

Script& Script::State(const std::string& file) {
  return Line("state " + file);
}

// The walk wraps round the 18 cells: from 1 to 13 is 12 forward, so 6 Shift+Tabs are sent instead.
// A Tab sent through Key() is not tracked and would put later walks off.
Script& Script::KeyToCell(int cell) {
  const int forward = (cell - cursor_ + CELLS) % CELLS;
  if (forward <= CELLS - forward) {
    Keys("Tab", forward);
  } else {
    Keys("Shift+Tab", CELLS - forward);
  }
  cursor_ = cell;
  return *this;
}

Script& Script::ClickCell(int cell) {
  cursor_ = cell;
  return Click(CellX(cell), CellY(cell));
}

Script& Script::ClickTradeButton(int button, int times) {
  for (int i = 0; i < times; ++i) Click(TradeButtonX(button), TradeButtonY());
  return *this;
}

// Needs month 1 or later, since the previous month's holdings are subtracted.
int Traded(const nlohmann::json& state, int c, int month) {
  const nlohmann::json& holdings = state["companies"][c - 1]["holdings"];
  return holdings[month].get<int>() - holdings[month - 1].get<int>();
}

::testing::AssertionResult TextInShot(const Screenshot& shot, int x, int y,
                                      const std::string& cp866, int colour) {
  // The reference: the same text by the same default font, on a blank page.
  pc::ResetEga();
  res::InstallUpperGlyphs();
  pc::InitGraph();
  pc::SetActivePage(0);
  // The ground must differ from the text colour, or every pixel would count as glyph.
  const int ground = colour == 0 ? 1 : 0;
  const int width = 8 * static_cast<int>(cp866.size());
  pc::SetFillStyle(pc::SOLID_FILL, ground);
  pc::Bar(x, y, x + width - 1, y + 7);
  pc::SetColor(colour);
  pc::OutTextXY(x, y, cp866);
  int glyphPixels = 0;
  for (int py = y; py < y + 8; ++py) {
    for (int px = x; px < x + width; ++px) {
      const bool glyph = pc::PixelAt(0, px, py) == colour;
      glyphPixels += glyph;
      // Between the strokes the ground shows, whatever its colour.
      if (glyph != (shot.at(px, py) == colour)) {
        return ::testing::AssertionFailure()
               << "text at (" << x << ", " << y << "): pixel (" << px << ", " << py << ") is "
               << shot.at(px, py) << (glyph ? ", not " : ", unlike the text's ") << colour;
      }
    }
  }
  // An empty or all-blank text would otherwise match without proving anything.
  if (glyphPixels == 0) return ::testing::AssertionFailure() << "the text sets no pixel";
  return ::testing::AssertionSuccess();
}

std::string Money(double value, int width) {
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%*.2f", width, value);
  std::string s = buffer;
  // A tiny negative such as -0.004 rounds to "-0.00"; its sign becomes a space, keeping the width.
  const size_t minus = s.find("-0.00");
  if (minus != std::string::npos && s.size() == minus + 5) s.replace(minus, 1, " ");
  if (static_cast<int>(s.size()) > width && s[0] == ' ') s.erase(0, 1);
  return s;
}

}  // namespace scenario
