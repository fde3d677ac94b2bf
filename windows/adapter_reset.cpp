/*
 * Copies video memory through the adapter's latches and then lets the graphics layer restore its
 * registers.
 */
#include "windows/adapter_reset.h"

#include "platform/ega.h"
#include "platform/graph.h"

namespace win {

void ResetAdapter() {
  pc::PutPixel(0, 0, pc::GetPixel(0, 0));
}

void CopyPageBytes(uint16_t fromSegment, uint16_t toSegment, int y1, int y2, int column,
                   int bytes) {
  pc::SetWriteMode(1);
  for (int y = y1; y <= y2; ++y) {
    for (int b = 0; b < bytes; ++b) {
      const uint16_t offset = VideoOffset(y, column + b);
      // In write mode 1 the read fills the latches and the write stores them, so the 0 is ignored.
      pc::VideoRead(fromSegment, offset);
      pc::VideoWrite(toSegment, offset, 0);
    }
  }
  ResetAdapter();
}

}  // namespace win
