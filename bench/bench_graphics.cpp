// The drawing paths the screen leans on: a full-screen Bar (solid and
// pattern), 1,000 characters of 8x8 text, and a latched copy of a 400x160
// area through the adapter's CPU interface, as window saves and scrolls do.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>

#include "platform/ega.h"
#include "platform/graph.h"

namespace {

void Start() {
  pc::ResetEga();
  pc::ResetGraph();
  pc::InitGraph();
}

void BM_FullScreenBarSolid(benchmark::State& state) {
  Start();
  int colour = 0;
  for (auto _ : state) {
    pc::SetFillStyle(pc::SOLID_FILL, ++colour & 15);
    pc::Bar(0, 0, pc::GetMaxX(), pc::GetMaxY());
  }
  benchmark::DoNotOptimize(pc::Ega().plane[0][0]);
}
BENCHMARK(BM_FullScreenBarSolid);

void BM_FullScreenBarPattern(benchmark::State& state) {
  Start();
  const uint8_t checker[8] = {0xAA, 0x55, 0xAA, 0x55, 0xAA, 0x55, 0xAA, 0x55};
  int colour = 0;
  for (auto _ : state) {
    pc::SetFillPattern(checker, ++colour & 15);
    pc::Bar(0, 0, pc::GetMaxX(), pc::GetMaxY());
  }
  benchmark::DoNotOptimize(pc::Ega().plane[0][0]);
}
BENCHMARK(BM_FullScreenBarPattern);

// 1,000 characters: 20 lines of 50, at an x that is not byte aligned.
void BM_Text1000Chars(benchmark::State& state) {
  Start();
  std::string line;
  for (int i = 0; i < 50; ++i) line += static_cast<char>('!' + i);
  for (auto _ : state) {
    for (int row = 0; row < 20; ++row) pc::OutTextXY(3, 10 + row * 10, line);
  }
  state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(BM_Text1000Chars);

// 400x160 pixels = 50 bytes x 160 rows, page 0 to page 1, one read and one
// write per byte carrying all four planes.
void BM_LatchedCopy400x160(benchmark::State& state) {
  Start();
  constexpr int ROWS = 160, BYTES = 400 / 8, LEFT = 10, TOP = 50;
  for (auto _ : state) {
    pc::SetWriteMode(1);
    for (int y = TOP; y < TOP + ROWS; ++y) {
      const uint16_t row = static_cast<uint16_t>(y * pc::BYTES_PER_ROW + LEFT);
      for (int i = 0; i < BYTES; ++i) {
        pc::VideoRead(pc::SEG_PAGE0, static_cast<uint16_t>(row + i));
        pc::VideoWrite(pc::SEG_PAGE1, static_cast<uint16_t>(row + i), 0);
      }
    }
    pc::PutPixel(0, 0, pc::GetPixel(0, 0));
  }
  state.SetBytesProcessed(state.iterations() * ROWS * BYTES * 4);
}
BENCHMARK(BM_LatchedCopy400x160);

}  // namespace
