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
#include "game/game_state.h"
#include "game/market.h"
#include "game/month_close.h"
#include "platform/ega.h"
#include "platform/graph.h"
#include "platform/rect.h"
#include "resources/palettes.h"
#include "resources/upper_glyphs.h"
#include "tests/support/game_play.h"
#include "tools/preview/page_png.h"

namespace {

constexpr int SCREEN_COLOUR = res::COLOUR_CYAN;  // stands in for the exchange picture
constexpr int SHOWN_MONTHS[] = {0, 3, 12, 50};

struct ChartWindow {
  const char* name;
  pc::Rect rect;
  std::function<void(const game::GameState&, const pc::Rect&)> draw;
};

void DrawWindowBox(const pc::Rect& r) {
  pc::SetFillStyle(pc::SOLID_FILL, SCREEN_COLOUR);
  pc::Bar(0, 0, pc::GetMaxX(), pc::GetMaxY());
  pc::SetFillStyle(pc::SOLID_FILL, res::COLOUR_WHITE);
  pc::Bar(r.x1, r.y1, r.x2, r.y2);
  pc::SetColor(res::COLOUR_BLACK);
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

  res::InstallUpperGlyphs();
  pc::InitGraph();
  res::SetGamePalette();

  gameplay::SteppingClock clock(11 * 360000 + 17 * 6000);
  game::Market market(clock);
  game::QuietMonthCloseUi ui;
  gameplay::ModestPlayer player(1993);
  game::GameState g;
  gameplay::StartGame(g, market);
  // The quotes panel fills the chart names; there is none here.
  for (game::Company& c : g.companies) c.chartName = c.name;

  const std::vector<ChartWindow> windows = ChartWindows();
  for (const int shown : SHOWN_MONTHS) {
    while (g.month < shown) gameplay::PlayMonth(g, market, ui, player);
    for (const ChartWindow& w : windows) {
      DrawWindowBox(w.rect);
      w.draw(g, w.rect);
      char name[64];
      std::snprintf(name, sizeof name, "%s_m%02d.png", w.name, shown);
      if (!preview::WritePagePng((outDir / name).string(), scale)) {
        std::cerr << "chart_preview: cannot write " << (outDir / name).string() << "\n";
        return 1;
      }
    }
  }
  return 0;
}
