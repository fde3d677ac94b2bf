/*
 * Draws the company price chart from hand-filled price windows and compares single pixels and
 * labels on page 0 with positions worked out from the layout. The first test also checks that
 * layout, so a wrong pixel can be told from a wrong measure. The others cover a game younger than
 * the eleven slots and company numbers outside 1 to 6.
 */
#include "charts/history_chart.h"

#include <gtest/gtest.h>

#include <string>

#include "charts/chart_style.h"
#include "charts/chart_windows.h"
#include "support.h"

namespace {

using charts::SeriesColour;
using charts_test::At;
using charts_test::TextAt;

constexpr int BLACK = 15;

class CompanyChart : public charts_test::ChartTest {};

// WIN_COMPANY_CHART's chart rectangle is (17, 69, 513, 219). With a max of
// 20: L = 6, colW = 35, depth = 19, rowH = 9, X0 = 73, Y0 = 74, barW = 9,
// barDepth = 5, base = 169; the labels sit at 74 + 90 + 19 + 2 = 185.
TEST_F(CompanyChart, AtMonth12ShowsElevenBarsForMonths2To12) {
  const pc::Rect r = charts::ChartRect(charts_test::COMPANY_WINDOW);
  const charts::BarLayout l = charts::LayOutHistoryChart(r.x1, r.y1, r.x2, r.y2, 10, 11, 20.0);
  EXPECT_EQ(l.colW, 35);
  EXPECT_EQ(l.depth, 19);
  EXPECT_EQ(l.rowH, 9);
  EXPECT_EQ(l.x0, 73);
  EXPECT_EQ(l.barW, 9);
  EXPECT_EQ(l.barDepth, 5);
  EXPECT_EQ(l.base, 169);

  game::GameState g = charts_test::BlankGame();
  g.month = 12;
  const int c = 4;
  // Slot k holds month 2 + k, the newest in slot 10. Its price of 20 is the largest and sets the
  // scale.
  for (int k = 0; k <= 10; ++k) g.company(c).priceWindow[k] = 10.0 + k;
  g.company(c).price = 99.0;  // the current price is not what the chart shows
  charts::DrawCompanyChart(g, charts_test::COMPANY_WINDOW, c);

  for (int k = 0; k <= 10; ++k) {
    const int bx = 112 + 35 * k;
    // The scale is ten rows of 9 pixels, and the division drops the fraction: for k = 3, 90 * 13 /
    // 20 = 58, so the top is at 169 - 58 = 111.
    const int top = 169 - (90 * (10 + k)) / 20;
    SCOPED_TRACE(k);
    EXPECT_EQ(At(bx, top), BLACK);
    EXPECT_EQ(At(bx + 18, 169), BLACK);
    EXPECT_EQ(At(bx + 4, 167), SeriesColour[c]);
    EXPECT_NE(At(bx + 4, top - 6), SeriesColour[c]);  // above the top face
    const std::string month = std::to_string(2 + k);
    // Labels are centred in their 35-pixel column: "12" is 16 wide, so it starts (35 - 16) / 2 = 9
    // pixels in.
    EXPECT_TRUE(TextAt(73 + 35 * k + (35 - 8 * int(month.size())) / 2, 185, month, BLACK));
  }
  EXPECT_TRUE(TextAt(23, 90, " 20.00", BLACK));
  // The legend entry: swatch at ((513 - 73) div 2 + 73 - 70, 174 + 28).
  EXPECT_EQ(At(223, 202), BLACK);
  EXPECT_EQ(At(230, 206), SeriesColour[c]);
  EXPECT_TRUE(TextAt(239, 202, " - Balls", BLACK));
}

TEST_F(CompanyChart, EarlyMonthsShowOneBarPerMonthSoFar) {
  game::GameState g = charts_test::BlankGame();
  g.month = 2;
  const int c = 1;
  for (int k = 0; k <= 10; ++k) g.company(c).priceWindow[k] = 20.0;  // slots 3.. not yet months
  charts::DrawCompanyChart(g, charts_test::COMPANY_WINDOW, c);
  for (int k = 0; k <= 10; ++k) {
    // Month 2 fills slots 0 to 2, so three bars stand, while the labels 0 to 10 appear under all
    // eleven columns.
    EXPECT_EQ(At(112 + 35 * k + 4, 167) == SeriesColour[c], k <= 2) << k;
    EXPECT_TRUE(TextAt(73 + 35 * k + (35 - 8 * int(std::to_string(k).size())) / 2, 185,
                       std::to_string(k), BLACK));
  }
}

TEST_F(CompanyChart, AnotherCompanyNumberDrawsNothing) {
  const game::GameState g = charts_test::BlankGame();
  // Both points checked lie inside the chart rectangle and keep the 0 of the fresh screen.
  for (const int c : {0, 7}) {
    charts::DrawCompanyChart(g, charts_test::COMPANY_WINDOW, c);
    EXPECT_EQ(At(100, 100), 0);
    EXPECT_EQ(At(300, 150), 0);
  }
}

}  // namespace
