// How the SDL host paces a polling program, measured on a real display (run
// it under Xvfb with bench_host.sh):
//   idle SECONDS   a main loop with no input: CPU share of one core
//   held SECONDS   a loop that edits the screen while the left button is held:
//                  passes per second, with one and with three mouse polls a pass
//   release SECONDS  a loop that only waits for the button's release: CPU share
#include <sys/resource.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

#include "platform/clock.h"
#include "platform/graph.h"
#include "platform/host/host_api.h"
#include "platform/host/sdl/sdl_host.h"
#include "platform/keyboard.h"
#include "platform/mouse.h"
#include "platform/system.h"

namespace {

using Clock = std::chrono::steady_clock;

double CpuSeconds() {
  rusage u{};
  getrusage(RUSAGE_SELF, &u);
  return u.ru_utime.tv_sec + u.ru_stime.tv_sec + (u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e6;
}

double Since(Clock::time_point start) {
  return std::chrono::duration<double>(Clock::now() - start).count();
}

bool LeftDown() {
  int x, y, buttons;
  pc::MouseGetState(x, y, buttons);
  return buttons & pc::MOUSE_LEFT_DOWN;
}

// The main loop's shape: mouse, keyboard, the idle pass's clock reading.
void Idle(double seconds) {
  long passes = 0;
  double cpu0 = CpuSeconds();
  auto start = Clock::now();
  while (Since(start) < seconds) {
    if (!LeftDown() && !pc::KeyPressed()) pc::TimeOfDayHundredths();
    ++passes;
  }
  double wall = Since(start), cpu = CpuSeconds() - cpu0;
  std::printf("idle: %.1f s, %ld passes (%.0f/s), CPU %.3f s = %.2f %% of one core\n", wall, passes,
              passes / wall, cpu, 100 * cpu / wall);
}

// Holding the button on an arrow button: every pass edits a cell.
void Held(double seconds, int mousePollsPerPass) {
  pc::MouseButton(pc::MOUSE_LEFT, true);
  long passes = 0;
  auto start = Clock::now();
  while (Since(start) < seconds) {
    if (!LeftDown()) break;
    for (int i = 1; i < mousePollsPerPass; ++i) LeftDown();
    pc::SetFillStyle(pc::SOLID_FILL, static_cast<int>(passes % 16));
    pc::Bar(100, 100, 140, 114);
    ++passes;
  }
  pc::MouseButton(pc::MOUSE_LEFT, false);
  double wall = Since(start);
  std::printf("held, %d mouse poll(s) a pass: %ld passes in %.1f s = %.1f passes/s\n",
              mousePollsPerPass, passes, wall, passes / wall);
}

// A handler waiting for the release draws nothing while it waits.
void Release(double seconds) {
  pc::MouseButton(pc::MOUSE_LEFT, true);
  long polls = 0;
  double cpu0 = CpuSeconds();
  auto start = Clock::now();
  while (Since(start) < seconds && LeftDown()) ++polls;
  pc::MouseButton(pc::MOUSE_LEFT, false);
  double wall = Since(start), cpu = CpuSeconds() - cpu0;
  std::printf("waiting for the release: %ld polls (%.0f/s), CPU %.2f %% of one core\n", polls,
              polls / wall, 100 * cpu / wall);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: %s idle|held|release [SECONDS]\n", argv[0]);
    return 2;
  }
  std::string mode = argv[1];
  double seconds = argc > 2 ? std::atof(argv[2]) : 10;
  std::unique_ptr<pc::Host> host = pc::MakeSdlHost();
  pc::SetHost(host.get());
  int code = 0;
  try {
    pc::MouseReset();
    pc::InitGraph();
    pc::SetFillStyle(pc::SOLID_FILL, 1);
    pc::Bar(0, 0, 639, 349);
    pc::MouseShowCursor();
    pc::Delay(300);  // the window is up and shown before measuring
    if (mode == "idle") {
      Idle(seconds);
    } else if (mode == "held") {
      Held(seconds / 2, 1);
      Held(seconds / 2, 3);
    } else if (mode == "release") {
      Release(seconds);
    } else {
      std::fprintf(stderr, "unknown mode %s\n", mode.c_str());
      code = 2;
    }
  } catch (const pc::ProgramExit& exit) {
    code = exit.code;
  }
  pc::SetHost(nullptr);
  return code;
}
