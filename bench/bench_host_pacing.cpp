// How the SDL host paces a polling program at its wait points, measured on a
// real display (run it under Xvfb with bench_host.sh):
//   idle SECONDS     a main loop with no input: CPU share of one core
//   held SECONDS     a loop that edits the screen while the left button is
//                    held: the pause before the first repeat, then passes
//                    per second
//   release SECONDS  a loop that only waits for the button's release: CPU share
//   latency COUNT    from an input event to the frame presented after the
//                    pass that handled it: mean and worst
// Input comes from another connection to the display, as a window
// manager's or another client's would, so that it wakes the host the way a
// real event does.
#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/keysym.h>
#include <sys/resource.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <thread>

#include "hosts/sdl/sdl_host.h"
#include "platform/clock.h"
#include "platform/graph.h"
#include "platform/host_api.h"
#include "platform/keyboard.h"
#include "platform/mouse.h"
#include "platform/system.h"
#include "platform/wait_point.h"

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

int64_t NowNs() {
  return std::chrono::duration_cast<std::chrono::nanoseconds>(Clock::now().time_since_epoch())
      .count();
}

std::atomic<int64_t> sentAtNs{0};

enum class Input { Key, Press, Release };

// Sends `input` to the program's window after `ms`, from a thread with a
// display connection of its own.
void SendLater(uint32_t ms, Input input) {
  SDL_Window* window = nullptr;
  for (Uint32 id = 1; !window && id < 16; ++id) window = SDL_GetWindowFromID(id);
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (!window || !SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) {
    std::fprintf(stderr, "needs the X11 video driver\n");
    std::exit(2);
  }
  const ::Window target = info.info.x11.window;
  std::thread([ms, input, target] {
    std::this_thread::sleep_for(std::chrono::milliseconds(ms));
    Display* d = XOpenDisplay(nullptr);
    if (!d) return;
    XEvent e{};
    if (input == Input::Key) {
      e.xkey.type = KeyPress;
      e.xkey.keycode = XKeysymToKeycode(d, XK_F5);
      e.xkey.same_screen = True;
    } else {
      e.xbutton.type = input == Input::Press ? ButtonPress : ButtonRelease;
      e.xbutton.button = Button1;
      e.xbutton.x = e.xbutton.y = 10;
      e.xbutton.same_screen = True;
    }
    e.xany.display = d;
    e.xany.window = target;
    e.xkey.root = DefaultRootWindow(d);
    e.xkey.time = CurrentTime;
    sentAtNs = NowNs();
    XSendEvent(d, target, True, NoEventMask, &e);
    XFlush(d);
    XCloseDisplay(d);
  }).detach();
}

// The main loop's shape, resting: mouse, keyboard, the idle pass's clock
// reading. An event at the end wakes it.
void Idle(double seconds) {
  SendLater(static_cast<uint32_t>(seconds * 1000), Input::Key);
  long passes = 0;
  double cpu0 = CpuSeconds();
  auto start = Clock::now();
  while (!pc::KeyPressed()) {
    pc::WaitPoint("main");
    if (!LeftDown() && !pc::KeyPressed()) pc::TimeOfDayHundredths();
    ++passes;
  }
  double wall = Since(start), cpu = CpuSeconds() - cpu0;
  std::printf("idle: %.1f s, %ld passes, CPU %.3f s = %.3f %% of one core\n", wall, passes, cpu,
              100 * cpu / wall);
}

// Holding the button on an arrow button: every pass edits a cell.
void Held(double seconds) {
  SendLater(10, Input::Press);
  SendLater(static_cast<uint32_t>(10 + seconds * 1000), Input::Release);
  while (!LeftDown()) pc::WaitPoint("main");
  long passes = 0;
  auto start = Clock::now();
  double firstRepeat = 0;
  for (;;) {
    pc::WaitPoint("main");
    if (!LeftDown()) break;
    if (passes == 1) firstRepeat = Since(start);
    pc::SetFillStyle(pc::SOLID_FILL, static_cast<int>(passes % 16));
    pc::Bar(100, 100, 140, 114);
    ++passes;
  }
  double wall = Since(start);
  std::printf("held: first repeat after %.0f ms, then %.1f passes/s (%ld passes in %.1f s)\n",
              firstRepeat * 1000, (passes - 2) / (wall - firstRepeat), passes, wall);
}

// A handler waiting for the release draws nothing while it waits.
void Release(double seconds) {
  SendLater(10, Input::Press);
  SendLater(static_cast<uint32_t>(10 + seconds * 1000), Input::Release);
  while (!LeftDown()) pc::WaitPoint("main");
  long passes = 0;
  double cpu0 = CpuSeconds();
  auto start = Clock::now();
  do {
    pc::WaitPoint("release");
    ++passes;
  } while (LeftDown());
  double wall = Since(start), cpu = CpuSeconds() - cpu0;
  std::printf("waiting for the release: %ld passes in %.1f s, CPU %.3f %% of one core\n", passes,
              wall, 100 * cpu / wall);
}

// A resting main loop gets a key; its pass draws; the next wait point
// presents. Measured from the event's sending to the end of that wait point.
void Latency(int count) {
  double total = 0, worst = 0;
  for (int i = 0; i < count; ++i) {
    SendLater(100, Input::Key);
    int passes = 0;
    while (!pc::KeyPressed()) {
      pc::WaitPoint("main");
      ++passes;
    }
    pc::ReadKey();
    pc::ReadKey();
    pc::SetFillStyle(pc::SOLID_FILL, 1 + i % 15);
    pc::Bar(200, 100, 400, 200);
    pc::WaitPoint("main");  // presents the pass's picture
    double ms = (NowNs() - sentAtNs) / 1e6;
    total += ms;
    worst = std::max(worst, ms);
  }
  std::printf("input to presented frame: mean %.2f ms, worst %.2f ms over %d keys\n", total / count,
              worst, count);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: %s idle|held|release|latency [SECONDS|COUNT]\n", argv[0]);
    return 2;
  }
  std::string mode = argv[1];
  double seconds = argc > 2 ? std::atof(argv[2]) : 10;
  XInitThreads();
  std::unique_ptr<pc::Host> host = host::MakeSdlHost();
  pc::MouseSetPresent(true);
  pc::SetHost(host.get());
  int code = 0;
  try {
    pc::MouseReset();
    pc::InitGraph();
    pc::SetFillStyle(pc::SOLID_FILL, 1);
    pc::Bar(0, 0, 639, 349);
    pc::MouseShowCursor();
    // The window is up and shown before measuring.
    for (auto start = Clock::now(); Since(start) < 0.3;) {
      pc::WaitPoint("start", pc::TimeOfDayHundredths() + 1);
    }
    if (mode == "idle") {
      Idle(seconds);
    } else if (mode == "held") {
      Held(seconds);
    } else if (mode == "release") {
      Release(seconds);
    } else if (mode == "latency") {
      Latency(static_cast<int>(seconds));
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
