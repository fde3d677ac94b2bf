// Every chart of a played game stays inside its window and fills all of it.
#include "charts/chart_windows.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <string>

#include "game/market.h"
#include "game/month_close.h"
#include "platform/graph.h"
#include "support.h"
#include "tests/support/game_play.h"

namespace {

constexpr int SENTINEL = 13;  // a colour no chart uses

struct ChartCase {
  const char* name;
  pc::Rect window;
  std::function<void(const game::GameState&, const pc::Rect&)> draw;
};

class PlayedGameCharts : public charts_test::ChartTest {};

// One game is played forward through all the stops. Months 0 and 3 leave the charts' eleven-slot
// histories partly filled; 12 and 50 lie beyond them, so the oldest months have dropped out.
TEST_F(PlayedGameCharts, StayInsideTheirWindowsAndFillThem) {
  const ChartCase cases[] = {
      {"capital", charts_test::CAPITAL_WINDOW, charts::DrawCapitalChart},
      {"holdings", charts_test::HOLDINGS_WINDOW, charts::DrawHoldingsChart},
      {"prices", charts_test::PRICES_WINDOW, charts::DrawPricesChart},
      {"company 1", charts_test::COMPANY_WINDOW,
       [](const game::GameState& g, const pc::Rect& w) { charts::DrawCompanyChart(g, w, 1); }},
      {"company 6", charts_test::COMPANY_WINDOW,
       [](const game::GameState& g, const pc::Rect& w) { charts::DrawCompanyChart(g, w, 6); }},
  };

  gameplay::SteppingClock clock;
  game::Market market(clock);
  game::QuietMonthCloseUi ui;
  gameplay::ModestPlayer player(2024);
  game::GameState g = charts_test::BlankGame();
  gameplay::StartGame(g, market);

  for (const int shown : {0, 3, 12, 50}) {
    while (g.month < shown) gameplay::PlayMonth(g, market, ui, player);
    for (const ChartCase& c : cases) {
      SCOPED_TRACE(std::string(c.name) + " at month " + std::to_string(shown));
      // The whole screen is repainted before each chart, so the counts below see that chart alone.
      pc::SetFillStyle(pc::SOLID_FILL, SENTINEL);
      pc::Bar(0, 0, 639, 349);
      c.draw(g, c.window);
      const pc::Rect inside = charts::ChartRect(c.window);
      const int insideArea = (inside.x2 - inside.x1 + 1) * (inside.y2 - inside.y1 + 1);
      // For the capital window the inside is (33, 119)-(521, 229): 489 * 111 = 54279 pixels, so
      // 224000 - 54279 = 169721 must keep the sentinel.
      EXPECT_EQ(charts_test::CountColour({0, 0, 639, 349}, SENTINEL), 640 * 350 - insideArea);
      // Needed beside the total above: a chart that spilled as many pixels outside as it left
      // unpainted inside would still give the right total.
      EXPECT_EQ(charts_test::CountColour(inside, SENTINEL), 0);
    }
  }
}

}  // namespace
