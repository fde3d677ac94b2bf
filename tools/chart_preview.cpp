// Plays a game through the market model and draws every chart window at a
// few months, each over a plain window box on its own screen, to indexed
// PNGs of the visible page (game palette), to judge how the charts read.
//
//   chart_preview [--scale N] OUT_DIR
//
// Writes OUT_DIR/<chart>_mMM.png for months 0, 3, 12 and 50.

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <iostream>
#include <string>
#include <vector>

#include "charts/chart_windows.h"
#include "game/calendar_state.h"
#include "game/game_state.h"
#include "game/market.h"
#include "game/market_step.h"
#include "game/month_close.h"
#include "game/new_game.h"
#include "platform/ega.h"
#include "platform/graph.h"
#include "platform/palettes.h"
#include "platform/rect.h"
#include "platform/upper_glyphs.h"
#include "tools/page_png.h"

namespace {

constexpr int SCREEN_COLOUR = pc::COLOUR_CYAN;  // stands in for the exchange picture
constexpr int SHOWN_MONTHS[] = {0, 3, 12, 50};

// One hundredth further at every reading, as a fast real clock would be.
struct SteppingClock : game::GameClock {
  int32_t hundredths = 11 * 360000 + 17 * 6000;
  game::TimeOfDay Now() override {
    const int32_t t = hundredths++;
    return {t / 360000 % 24, t / 6000 % 60, t / 100 % 60, t % 100};
  }
};

// A player who buys and sells a little every month, with its own generator.
struct Player {
  uint32_t seed = 1993;
  uint32_t Next(uint32_t n) {
    seed = seed * 1664525u + 1013904223u;
    return static_cast<uint32_t>((static_cast<uint64_t>(seed) * n) >> 32);
  }
  // One order per company, confirmed as the order desk does it.
  void Trade(game::GameState& g) {
    double& cash = g.cash[g.month];
    for (game::Company& c : g.companies) {
      c.orderMode = static_cast<int16_t>(1 + Next(3));
      const double price = c.price * (0.9 + Next(30) / 100.0);
      if (c.orderMode == game::ORDER_BUY) {
        c.buyPrice = price;
        const double affordable = std::max(0.0, cash / price / 3);
        c.buyQty = static_cast<int32_t>(Next(static_cast<uint32_t>(affordable) + 1));
        cash -= c.buyQty * c.buyPrice;
        c.price = c.buyPrice, c.confirmedQty = c.buyQty;
      } else if (c.orderMode == game::ORDER_SELL) {
        c.sellPrice = price;
        c.sellQty = static_cast<int32_t>(Next(c.holdings[g.month] / 3 + 1));
        c.price = c.sellPrice, c.confirmedQty = c.sellQty;
      } else {
        c.price = c.holdPrice, c.confirmedQty = c.holdQty;
      }
    }
  }
};

struct ChartWindow {
  const char* name;
  pc::Rect rect;
  std::function<void(const game::GameState&, const pc::Rect&)> draw;
};

void DrawWindowBox(const pc::Rect& r) {
  pc::SetFillStyle(pc::SOLID_FILL, SCREEN_COLOUR);
  pc::Bar(0, 0, pc::GetMaxX(), pc::GetMaxY());
  pc::SetFillStyle(pc::SOLID_FILL, pc::COLOUR_WHITE);
  pc::Bar(r.x1, r.y1, r.x2, r.y2);
  pc::SetColor(pc::COLOUR_BLACK);
  pc::Rectangle(r.x1, r.y1, r.x2, r.y2);
}

std::vector<ChartWindow> ChartWindows() {
  std::vector<ChartWindow> windows = {
      {"capital", {32, 100, 522, 230}, charts::DrawCapitalChart},
      {"holdings", {64, 70, 506, 260}, charts::DrawHoldingsChart},
      {"prices", {56, 100, 514, 260}, charts::DrawPricesChart},
  };
  static const char* const COMPANY_CHARTS[] = {"company1", "company2", "company3",
                                               "company4", "company5", "company6"};
  for (int c = 1; c <= game::COMPANY_COUNT; ++c) {
    windows.push_back(
        {COMPANY_CHARTS[c - 1],
         {16, 50, 514, 220},
         [c](const game::GameState& g, const pc::Rect& r) { charts::DrawCompanyChart(g, r, c); }});
  }
  return windows;
}

}  // namespace

int main(int argc, char** argv) {
  int scale = 1;
  int arg = 1;
  if (argc > 2 && std::string(argv[1]) == "--scale") {
    scale = std::atoi(argv[2]);
    arg = 3;
  }
  if (argc - arg != 1 || scale < 1 || scale > 4) {
    std::cerr << "usage: chart_preview [--scale 1..4] OUT_DIR\n";
    return 2;
  }
  const std::filesystem::path outDir = argv[arg];
  std::error_code error;
  std::filesystem::create_directories(outDir, error);

  pc::InstallUpperGlyphs();
  pc::InitGraph();
  pc::SetGamePalette();

  SteppingClock clock;
  game::Market market(clock);
  game::QuietMonthCloseUi ui;
  Player player;
  game::GameState g;
  game::NewGame(g, market);
  game::StartMarket(g, market);
  game::AdvanceCalendarMonth(g);
  game::AdvanceCalendarYear(g);
  // The quotes panel fills the chart names; there is none here.
  for (game::Company& c : g.companies) c.chartName = c.name;

  const std::vector<ChartWindow> windows = ChartWindows();
  for (const int shown : SHOWN_MONTHS) {
    while (g.month < shown) {
      game::MarketStep(g, market);
      player.Trade(g);
      game::MonthClose(g, market, ui);
      if (g.monthOfYear > game::MONTHS_PER_YEAR) game::AdvanceCalendarYear(g);
    }
    for (const ChartWindow& w : windows) {
      DrawWindowBox(w.rect);
      w.draw(g, w.rect);
      char name[64];
      std::snprintf(name, sizeof name, "%s_m%02d.png", w.name, shown);
      if (!tools::WritePagePng((outDir / name).string(), scale)) {
        std::cerr << "chart_preview: cannot write " << (outDir / name).string() << "\n";
        return 1;
      }
    }
  }
  return 0;
}
