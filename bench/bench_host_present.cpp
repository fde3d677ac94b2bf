// One present of a changed frame by the SDL host (palette lookup, pointer,
// upload, integer upscale, linear step, present), on a real display: run it
// under Xvfb with bench_host.sh. The wait for the next display refresh is
// not timed.
#include <benchmark/benchmark.h>

#include <chrono>
#include <map>
#include <memory>
#include <thread>
#include <utility>

#include "hosts/sdl/sdl_host.h"
#include "platform/graph.h"
#include "platform/host_api.h"
#include "platform/mouse.h"

namespace {

void BM_PresentChangedFrame(benchmark::State& state) {
  host::SdlHostOptions options;
  options.windowSize =
      host::WindowSize{static_cast<int>(state.range(0)), static_cast<int>(state.range(1))};
  // One host, and one window, for every run of a size: a window closed
  // between runs would end the program. They live until the process ends.
  static auto* hosts = new std::map<std::pair<int, int>, std::unique_ptr<pc::Host>>;
  std::unique_ptr<pc::Host>& host = (*hosts)[{options.windowSize->w, options.windowSize->h}];
  if (!host) host = host::MakeSdlHost(options);
  pc::MouseSetPresent(true);
  pc::SetHost(host.get());
  pc::MouseReset();
  pc::InitGraph();
  pc::MouseShowCursor();
  int colour = 0;
  pc::WaitPointInfo at;
  at.pictureChanged = true;  // the program runs on: no rest, only the present
  for (auto _ : state) {
    state.PauseTiming();
    pc::PutPixel(10, 10, ++colour % 16);
    std::this_thread::sleep_for(std::chrono::milliseconds(20));  // the frame is due again
    state.ResumeTiming();
    host->AtWaitPoint(at);
  }
  pc::SetHost(nullptr);
}
BENCHMARK(BM_PresentChangedFrame)
    ->Args({1280, 960})
    ->Args({800, 600})
    ->Unit(benchmark::kMicrosecond);

}  // namespace
