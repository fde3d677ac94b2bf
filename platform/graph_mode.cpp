// The graphics mode, the pages and the palette.
#include <algorithm>
#include <cstring>
#include <iterator>

#include "platform/ega.h"
#include "platform/graph.h"
#include "platform/graph_state.h"
#include "platform/host_calls.h"
#include "platform/text_screen.h"

namespace pc {
namespace graph {

namespace {
// An entry of -1 leaves its palette register as it is.
constexpr uint8_t PALETTE_UNCHANGED = 0xFF;
constexpr uint8_t EGA_COLOUR_MASK = 0x3F;
}  // namespace

GraphState& Graph() {
  static GraphState state;
  return state;
}

void ResetStyles() {
  GraphState& g = Graph();
  GraphState fresh;
  // What InitGraph keeps: the registered fonts and the upper glyph table.
  std::copy(std::begin(g.fonts), std::end(g.fonts), fresh.fonts);
  fresh.fontCount = g.fontCount;
  fresh.upperGlyphs = g.upperGlyphs;
  g = fresh;
}

}  // namespace graph

void InitGraph() {
  graph::ResetStyles();
  EgaState& ega = Ega();
  // The mode set clears the whole of video memory, both pages.
  std::memset(ega.plane, 0, sizeof ega.plane);
  std::copy(std::begin(EGA_DEFAULT_PALETTE), std::end(EGA_DEFAULT_PALETTE), ega.palette);
  ega.visualPage = 0;
  ega.graphicsMode = true;
  LeaveTextScreen();
  graph::EndDrawing();
  CurrentHost().GraphicsStarted();
}

void ResetGraph() {
  graph::Graph() = graph::GraphState{};
  graph::ResetAdapter();
}

int GetMaxX() {
  return SCREEN_WIDTH - 1;
}
int GetMaxY() {
  return SCREEN_HEIGHT - 1;
}

// A page other than 0 or 1 leaves the current one in place. The generation is not bumped, because
// choosing where later drawing goes changes nothing on view.
void SetActivePage(int page) {
  if (page == 0 || page == 1) graph::Graph().activePage = page;
  graph::ResetAdapter();
}

void SetVisualPage(int page) {
  if (page == 0 || page == 1) Ega().visualPage = page;
  graph::EndDrawing();
}

int GetActivePage() {
  return graph::Graph().activePage;
}

void SetAllPalette(const uint8_t colours[16]) {
  EgaState& ega = Ega();
  for (int i = 0; i < 16; ++i) {
    // Tested before the mask is applied, since FFh & 3Fh would store colour 63 instead of keeping
    // the entry.
    if (colours[i] != graph::PALETTE_UNCHANGED)
      ega.palette[i] = colours[i] & graph::EGA_COLOUR_MASK;
  }
  graph::EndDrawing();
}

void RestoreCrtMode() {
  EgaState& ega = Ega();
  ega.graphicsMode = false;
  // The mode set's palette, under which the text screen shows grey on black.
  std::copy(std::begin(EGA_DEFAULT_PALETTE), std::end(EGA_DEFAULT_PALETTE), ega.palette);
  EnterTextScreen();
  graph::EndDrawing();
  CurrentHost().TextModeRestored();
}

}  // namespace pc
