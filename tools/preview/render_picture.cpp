// Loads a .pic file through the program's own loader and writes what the
// screen then shows as a PNG, to look at the pictures.
//
//   render_picture [--first-palette] [--windows] [--lit] [--scale N] FILE.pic OUT.png
//
// --first-palette shows it as the title is shown; --windows draws the two
// permanent windows as plain boxes at their places; --lit paints every panel
// button lit, as an open window shows its button. The PNG is 4:3 (rows
// repeated as the EGA's tall pixels need), N times 640x480.

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "platform/ega.h"
#include "platform/graph.h"
#include "platform/host_api.h"
#include "platform/system.h"
#include "resources/palettes.h"
#include "resources/picture.h"
#include "tools/preview/page_png.h"

namespace {

// The two permanent windows and the twelve panel buttons, as the window
// manager places them.
constexpr int WINDOWS[][4] = {{56, 50, 402, 152}, {24, 165, 474, 310}};
constexpr int SHADOW = 5;
constexpr int BUTTONS[][4] = {{565, 59, 629, 76},   {565, 89, 629, 108},  {565, 119, 629, 136},
                              {565, 149, 629, 167}, {565, 179, 629, 197}, {565, 209, 629, 227},
                              {565, 239, 629, 257}, {565, 270, 629, 288}, {565, 299, 629, 317},
                              {565, 327, 629, 344}, {403, 327, 467, 345}, {486, 327, 549, 345}};
constexpr int LIT = 10;

void DrawWindows() {
  for (const auto& w : WINDOWS) {
    pc::SetFillStyle(pc::SOLID_FILL, res::COLOUR_BLACK);
    pc::Bar(w[0] + SHADOW, w[1] + SHADOW, w[2] + SHADOW, w[3] + SHADOW);
    pc::SetFillStyle(pc::SOLID_FILL, res::COLOUR_WHITE);
    pc::Bar(w[0], w[1], w[2], w[3]);
    pc::SetColor(res::COLOUR_BLACK);
    pc::Rectangle(w[0], w[1], w[2], w[3]);
  }
}

void LightButtons() {
  pc::SetFillStyle(pc::SOLID_FILL, LIT);
  for (const auto& b : BUTTONS) pc::Bar(b[0], b[1], b[2], b[3]);
}

}  // namespace

int main(int argc, char** argv) {
  bool first = false, windows = false, lit = false;
  int scale = 1;
  int i = 1;
  for (; i < argc && argv[i][0] == '-'; ++i) {
    if (!std::strcmp(argv[i], "--first-palette")) {
      first = true;
    } else if (!std::strcmp(argv[i], "--windows")) {
      windows = true;
    } else if (!std::strcmp(argv[i], "--lit")) {
      lit = true;
    } else if (!std::strcmp(argv[i], "--scale") && i + 1 < argc) {
      scale = std::atoi(argv[++i]);
    } else {
      break;
    }
  }
  if (argc - i != 2 || scale < 1 || scale > 4) {
    std::fprintf(stderr,
                 "usage: render_picture [--first-palette] [--windows] [--lit] [--scale N] "
                 "FILE.pic OUT.png\n");
    return 2;
  }
  try {
    pc::SetHeapBudget(pc::DEFAULT_HEAP_BUDGET);
    pc::InitGraph();
    first ? res::SetFirstPalette() : res::SetGamePalette();
    uint8_t status = 0;
    res::LoadPicture(argv[i], 0, status);
    if (status != res::PICTURE_LOADED) {
      std::fprintf(stderr, "render_picture: %s: status %d\n", argv[i], status);
      return 1;
    }
    if (windows) DrawWindows();
    if (lit) LightButtons();
    if (!preview::WritePagePng(argv[i + 1], scale, true)) {
      std::perror(argv[i + 1]);
      return 1;
    }
  } catch (const pc::ProgramExit& exit) {
    return exit.code == 0 ? 1 : exit.code;
  }
  return 0;
}
