// Every chart of a played game stays inside its window and fills all of it.
#include "charts/chart_windows.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <string>

#include "game/calendar_state.h"
#include "game/market.h"
#include "game/market_step.h"
#include "game/month_close.h"
#include "game/new_game.h"
#include "platform/graph.h"
#include "support.h"

namespace {

struct SteppingClock : game::GameClock {
  int32_t hundredths = 10 * 360000;
  game::TimeOfDay Now() override {
    const int32_t t = hundredths++;
    return {t / 360000 % 24, t / 6000 % 60, t / 100 % 60, t % 100};
  }
};

// A player who buys and sells a little every month, with its own generator.
struct Player {
  uint32_t seed = 2024;
  uint32_t Next(uint32_t n) {
    seed = seed * 1664525u + 1013904223u;
    return static_cast<uint32_t>((static_cast<uint64_t>(seed) * n) >> 32);
  }
  // Places one order per company and confirms it, as the order desk does.
  void Trade(game::GameState& g) {
    double& cash = g.cash[g.month];
    for (game::Company& c : g.companies) {
      c.orderMode = static_cast<int16_t>(1 + Next(3));
      const double price = c.price * (0.8 + Next(40) / 100.0);
      if (c.orderMode == game::ORDER_BUY) {
        c.buyPrice = price;
        c.buyQty =
            static_cast<int32_t>(Next(static_cast<uint32_t>(std::max(0.0, cash / price / 6)) + 1));
        cash -= c.buyQty * c.buyPrice;
        c.price = c.buyPrice, c.confirmedQty = c.buyQty;
      } else if (c.orderMode == game::ORDER_SELL) {
        c.sellPrice = price;
        c.sellQty = static_cast<int32_t>(Next(c.holdings[g.month] / 2 + 1));
        c.price = c.sellPrice, c.confirmedQty = c.sellQty;
      } else {
        c.price = c.holdPrice, c.confirmedQty = c.holdQty;
      }
    }
  }
};

constexpr int SENTINEL = 13;  // a colour no chart uses

struct ChartCase {
  const char* name;
  pc::Rect window;
  std::function<void(const game::GameState&, const pc::Rect&)> draw;
};

class PlayedGameCharts : public charts_test::ChartTest {};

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

  SteppingClock clock;
  game::Market market(clock);
  game::QuietMonthCloseUi ui;
  Player player;
  game::GameState g = charts_test::BlankGame();
  game::NewGame(g, market);
  game::StartMarket(g, market);
  game::AdvanceCalendarMonth(g);
  game::AdvanceCalendarYear(g);

  for (const int shown : {0, 3, 12, 50}) {
    while (g.month < shown) {
      game::MarketStep(g, market);
      player.Trade(g);
      game::MonthClose(g, market, ui);
      if (g.monthOfYear > game::MONTHS_PER_YEAR) game::AdvanceCalendarYear(g);
    }
    for (const ChartCase& c : cases) {
      SCOPED_TRACE(std::string(c.name) + " at month " + std::to_string(shown));
      pc::SetFillStyle(pc::SOLID_FILL, SENTINEL);
      pc::Bar(0, 0, 639, 349);
      c.draw(g, c.window);
      const pc::Rect inside = charts::ChartRect(c.window);
      const int insideArea = (inside.x2 - inside.x1 + 1) * (inside.y2 - inside.y1 + 1);
      EXPECT_EQ(charts_test::CountColour({0, 0, 639, 349}, SENTINEL), 640 * 350 - insideArea);
      EXPECT_EQ(charts_test::CountColour(inside, SENTINEL), 0);
    }
  }
}

}  // namespace
