// Scripts that play the game on bourse-headless: the order desk by keys or by
// clicks, the screen places a player aims at, and checks on what came back.
#pragma once

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "platform/rect.h"
#include "tests/scenario/headless_run.h"

namespace scenario {

// Screen places of the exchange board.
inline constexpr pc::Rect TRADING_WINDOW = {24, 165, 474, 310};
inline constexpr pc::Rect OFFERS_CLOSE_BOX = {48, 105, 58, 113};
inline constexpr pc::Rect REPORT_AREA = {20, 165, 522, 315};

// The centre of panel button 1..12.
int PanelButtonX(int button);
int PanelButtonY(int button);
pc::Rect PanelButtonRect(int button);

// The centre of order cell 1..18 and of trading button 1..7.
int CellX(int cell);
int CellY(int cell);
int TradeButtonX(int button);
int TradeButtonY();

inline constexpr int BUTTON_DECREASE = 1;
inline constexpr int BUTTON_INCREASE = 2;
inline constexpr int BUTTON_COARSER = 3;
inline constexpr int BUTTON_FINER = 4;
inline constexpr int BUTTON_NEXT = 5;
inline constexpr int BUTTON_CONFIRM = 7;

// A script written line by line; the order desk's cursor is followed so that
// the keyboard can walk to a cell.
class Script {
 public:
  Script();  // past the title

  Script& Line(const std::string& line);
  Script& Key(const std::string& name);
  Script& Keys(const std::string& name, int times);
  Script& Click(int x, int y);
  Script& Shot(const std::string& file);
  Script& State(const std::string& file);

  // The order desk by keyboard: Tab or Shift+Tab, whichever is shorter.
  Script& KeyToCell(int cell);
  // By mouse: a click on the cell.
  Script& ClickCell(int cell);
  Script& ClickTradeButton(int button, int times = 1);

  const std::string& text() const { return text_; }

 private:
  std::string text_;
  int cursor_ = 1;
};

// Shares bought (negative: sold) by company c, 1..6, in the close of month m.
int Traded(const nlohmann::json& state, int c, int month);

// Whether `cp866` in `colour` has its top-left corner at (x, y) in the shot:
// the default font sets exactly those pixels of its cells in that colour.
::testing::AssertionResult TextInShot(const Screenshot& shot, int x, int y,
                                      const std::string& cp866, int colour);

// Fixed point as the program prints money: width w, two decimals.
std::string Money(double value, int width);

}  // namespace scenario
