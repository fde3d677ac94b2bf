#include "charts/line_chart.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "charts/chart_windows.h"
#include "support.h"

namespace {

using charts_test::At;
using charts_test::CountColour;
using charts_test::TextAt;

constexpr int BLACK = 15, LINE = 2;

// WIN_CAPITAL_CHART's chart rectangle (33, 119, 521, 229) with a max of at
// most 999.99: L = 8, colW = 40, rowH = 9, X0 = 105, Y0 = 124, bottom = 214.
constexpr int X0 = 105, BOTTOM = 214, COL_W = 40;

TEST(LineChartLayout, CapitalWindowLeavesRoomForTheSixDecimalMinimum) {
  const pc::Rect r = charts::ChartRect(charts_test::CAPITAL_WINDOW);
  const charts::LineChartLayout l =
      charts::LayOutLineChart(r.x1, r.y1, r.x2, r.y2, 10, 10, 150.5, 0.0);
  EXPECT_EQ(l.labelLength, 8);  // "0.000000" is longer than "150.50"
  EXPECT_EQ(l.colW, COL_W);
  EXPECT_EQ(l.rowH, 9);
  EXPECT_EQ(l.x0, X0);
  EXPECT_EQ(l.y0, 124);
  EXPECT_EQ(l.bottom, BOTTOM);
}

class CapitalChart : public charts_test::ChartTest {
 protected:
  game::GameState Game(int month, const std::vector<double>& capital) {
    game::GameState g = charts_test::BlankGame();
    g.month = static_cast<int16_t>(month);
    for (size_t k = 0; k < capital.size(); ++k) g.capitalWindow[k] = capital[k];
    return g;
  }
  // Whether the line passes through column x anywhere in rows y1..y2.
  static bool LineInColumn(int x, int y1, int y2) {
    return CountColour({int16_t(x), int16_t(y1), int16_t(x), int16_t(y2)}, LINE) > 0;
  }
  static void ExpectMonthLabels(int first) {
    for (int j = 1; j <= 10; ++j) {
      const std::string label = std::to_string(first + j - 1);
      EXPECT_TRUE(TextAt(X0 + j * COL_W - 4 * int(label.size()), BOTTOM + 3, label, BLACK));
    }
  }
};

TEST_F(CapitalChart, ScaleStepsInWholeNumbersWhileThePointsUseTheExactRange) {
  charts::DrawCapitalChart(Game(2, {75, 75, 150.5}), charts_test::CAPITAL_WINDOW);
  const char* labels[] = {"  0.00", " 15.00", " 30.00", " 45.00", " 60.00", " 75.00",
                          " 90.00", "105.00", "120.00", "135.00", "150.00"};
  for (int k = 0; k <= 10; ++k) EXPECT_TRUE(TextAt(55, BOTTOM - 9 * k, labels[k], BLACK)) << k;
  // 75 of 150.5 is trunc(90 * 75 / 150.5) = 44 rows up (45 with a range of
  // 150): the thick segment covers rows 169..171.
  EXPECT_EQ(At(X0 + 20, 171), LINE);
  EXPECT_EQ(At(X0 + 20, 169), LINE);
  EXPECT_NE(At(X0 + 20, 168), LINE);
  EXPECT_EQ(At(X0 + 2 * COL_W, 124), LINE);  // 150.5 is the top of the grid
}

TEST_F(CapitalChart, MonthZeroShowsOneCircleAtTheStartingCapital) {
  charts::DrawCapitalChart(Game(0, {150.5}), charts_test::CAPITAL_WINDOW);
  const pc::Rect around = {X0 - 4, 124 - 4, X0 + 4, 124 + 4};
  EXPECT_GT(CountColour(around, LINE), 0);
  EXPECT_EQ(CountColour(charts::ChartRect(charts_test::CAPITAL_WINDOW), LINE),
            CountColour(around, LINE));
  EXPECT_NE(At(X0, 124), LINE);  // an outline, not a dot
  ExpectMonthLabels(1);
}

TEST_F(CapitalChart, DrawsOneSegmentPerMonthUpToTen) {
  struct Case {
    int month;
    int segments;
    int firstLabel;
  };
  for (const Case c : {Case{3, 3, 1}, Case{10, 10, 1}, Case{14, 10, 5}}) {
    SetUp();
    // Slots after the newest (here 60 and up) must not be drawn.
    std::vector<double> capital = {100, 120, 90, 130, 60, 70, 80, 95, 85, 110, 125};
    for (int k = c.month + 1; k <= 10; ++k) capital[k] = 60;
    charts::DrawCapitalChart(Game(c.month, capital), charts_test::CAPITAL_WINDOW);
    SCOPED_TRACE(c.month);
    for (int k = 0; k < 10; ++k) {
      EXPECT_EQ(LineInColumn(X0 + k * COL_W + COL_W / 2, 124, BOTTOM), k < c.segments) << k;
    }
    ExpectMonthLabels(c.firstLabel);
  }
}

TEST_F(CapitalChart, NoCapitalGivesAScaleOfOne) {
  charts::DrawCapitalChart(Game(1, {0, 0}), charts_test::CAPITAL_WINDOW);
  // trunc(1 / 10) = 0: every label reads 0.
  EXPECT_TRUE(TextAt(55, BOTTOM - 90, "  0.00", BLACK));
  EXPECT_EQ(At(X0 + 20, BOTTOM), LINE);
}

TEST_F(CapitalChart, NegativeCapitalDrawsBelowTheGridWithoutHarm) {
  for (const double low : {-50.0, -1e300}) {
    SetUp();
    charts::DrawCapitalChart(Game(3, {100, low, low, 80}), charts_test::CAPITAL_WINDOW);
    EXPECT_TRUE(LineInColumn(X0, BOTTOM - 90, 349)) << low;
  }
  // A chart of all-negative values scales on the largest of them.
  SetUp();
  charts::DrawCapitalChart(Game(2, {-10, -20, -5}), charts_test::CAPITAL_WINDOW);
  EXPECT_TRUE(TextAt(55, BOTTOM, "  0.00", BLACK));
}

}  // namespace
