// One present of a changed frame by the SDL host (palette lookup, pointer,
// upload, integer upscale, linear step, present), on a real display: run it
// under Xvfb with bench_host.sh. The wait for the next display refresh is
// not timed.
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <thread>

#include "platform/graph.h"
#include "platform/host/host_api.h"
#include "platform/host/sdl/sdl_host.h"
#include "platform/mouse.h"

namespace {

void BM_PresentChangedFrame(benchmark::State& state) {
  pc::SdlHostOptions options;
  options.windowWidth = static_cast<int>(state.range(0));
  options.windowHeight = static_cast<int>(state.range(1));
  std::unique_ptr<pc::Host> host = pc::MakeSdlHost(options);
  pc::SetHost(host.get());
  pc::MouseReset();
  pc::InitGraph();
  pc::MouseShowCursor();
  int colour = 0;
  for (auto _ : state) {
    state.PauseTiming();
    pc::PutPixel(10, 10, ++colour % 16);
    std::this_thread::sleep_for(std::chrono::milliseconds(20));  // the frame is due again
    state.ResumeTiming();
    host->Poll(pc::PollKind::Keyboard);  // finds the change and presents
  }
  pc::SetHost(nullptr);
}
BENCHMARK(BM_PresentChangedFrame)
    ->Args({1280, 960})
    ->Args({800, 600})
    ->Unit(benchmark::kMicrosecond);

}  // namespace
