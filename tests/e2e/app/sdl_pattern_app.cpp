// A small program on the SDL host for its end-to-end test: eight bars of
// known colours on page 1 (page 0 holds something else), shown through a
// palette of its own, with the pointer; every key read is logged to
// keys.log in the current directory, and the exit hook logs the exit.
#include <cstdio>
#include <exception>

#include "hosts/sdl/sdl_host.h"
#include "platform/graph.h"
#include "platform/host_api.h"
#include "platform/keyboard.h"
#include "platform/mouse.h"
#include "platform/system.h"

namespace {

// Index i shows EGA colour PATTERN_PALETTE[i]; the bars use indices 0..7.
constexpr uint8_t PATTERN_PALETTE[16] = {4, 2, 1, 62, 56, 7, 5, 3, 0, 0, 0, 0, 0, 0, 0, 63};

}  // namespace

int main() {
  std::FILE* log = std::fopen("keys.log", "w");
  if (!log) return 3;
  std::unique_ptr<pc::Host> host;
  try {
    host = host::MakeSdlHost();
  } catch (const std::exception& e) {
    std::fprintf(stderr, "%s\n", e.what());
    return 4;
  }
  // What the game's front door sets up, for this piece of a program.
  pc::InstallStopSignals();
  pc::MouseSetPresent(true);
  pc::SetHost(host.get());
  pc::AddExitHook([log] {
    std::fputs("exit hook\n", log);
    std::fclose(log);
  });
  int code = 0;
  try {
    pc::MouseReset();
    pc::InitGraph();
    pc::SetAllPalette(PATTERN_PALETTE);
    pc::SetActivePage(0);
    pc::SetFillStyle(pc::SOLID_FILL, 15);
    pc::Bar(0, 0, 639, 349);
    pc::SetActivePage(1);
    for (int i = 0; i < 8; ++i) {
      pc::SetFillStyle(pc::SOLID_FILL, i);
      pc::Bar(i * 80, 0, i * 80 + 79, 349);
    }
    pc::SetVisualPage(1);
    pc::MouseShowCursor();
    std::fputs("ready\n", log);
    std::fflush(log);
    for (;;) {
      std::fprintf(log, "key %d\n", pc::ReadKey());
      std::fflush(log);
    }
  } catch (const pc::ProgramExit& exit) {
    code = exit.code;
  }
  pc::SetHost(nullptr);
  return code;
}
