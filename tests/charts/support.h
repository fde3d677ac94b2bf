// A freshly started screen for each chart test, and ways to look at it.
#pragma once

#include <gtest/gtest.h>

#include <string_view>

#include "game/game_state.h"
#include "platform/rect.h"

namespace charts_test {

// The chart windows' outer frames, as placed by the window table.
inline constexpr pc::Rect COMPANY_WINDOW = {16, 50, 514, 220};
inline constexpr pc::Rect HOLDINGS_WINDOW = {64, 70, 506, 260};
inline constexpr pc::Rect CAPITAL_WINDOW = {32, 100, 522, 230};
inline constexpr pc::Rect PRICES_WINDOW = {56, 100, 514, 260};

class ChartTest : public ::testing::Test {
 protected:
  void SetUp() override;
};

// Colour of a pixel of page 0.
int At(int x, int y);

// Whether `text` in `colour` has its top-left corner at (x, y) on page 0:
// every pixel its glyphs set is there in that colour.
::testing::AssertionResult TextAt(int x, int y, std::string_view text, int colour);

// Pixels of `colour` in the rectangle (inclusive).
int CountColour(const pc::Rect& r, int colour);

// Company names and chart names in place, everything else zero.
game::GameState BlankGame();

}  // namespace charts_test
