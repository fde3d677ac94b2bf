// What a viewer sees: the visible graphics page, or the text mode's screen
// once the program has left graphics; the palette; whether it changed.
#include "platform/ega.h"
#include "platform/host_api.h"
#include "platform/text_screen.h"

namespace pc {

void RenderVisiblePage(uint8_t* out) {
  if (TextScreenInForce()) {
    RenderTextScreen(out);
    return;
  }
  RenderPage(Ega().visualPage, out);
}

uint64_t FrameGeneration() {
  return Ega().generation;
}

std::array<uint32_t, 16> PaletteRgb() {
  std::array<uint32_t, 16> rgb;
  for (int i = 0; i < 16; ++i) rgb[i] = EgaColourRgb(Ega().palette[i]);
  return rgb;
}

bool TextOnScreen() {
  return TextScreenInForce() && TextScreenWritten();
}

}  // namespace pc
