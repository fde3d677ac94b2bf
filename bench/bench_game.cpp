// Whole 50-month games of the market model: set-up, one random order for every
// company each month, 50 closes. Items per second = games per second.
#include <benchmark/benchmark.h>

#include "game/game_state.h"
#include "game/market.h"
#include "game/month_close.h"
#include "tests/support/game_play.h"

namespace {

void BM_WholeGame(benchmark::State& state) {
  gameplay::SteppingClock clock;
  gameplay::ModestPlayer player(12345);
  game::QuietMonthCloseUi ui;
  for (auto _ : state) {
    game::GameState g;
    game::Market market(clock);
    gameplay::StartGame(g, market);
    while (g.month < game::GAME_LENGTH) gameplay::PlayMonth(g, market, ui, player);
    benchmark::DoNotOptimize(g.capitalWindow.data());
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_WholeGame);

}  // namespace
