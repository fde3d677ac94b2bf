/*
 * Copies a block of bytes between video pages through the adapter's latches, then resets the
 * adapter.
 */
#include "windows/page_copy.h"

#include "platform/ega.h"
#include "text/adapter_reset.h"

namespace win {

void CopyPageBytes(uint16_t fromSegment, uint16_t toSegment, int y1, int y2, int column,
                   int bytes) {
  pc::SetWriteMode(1);
  for (int y = y1; y <= y2; ++y) {
    for (int b = 0; b < bytes; ++b) {
      const uint16_t offset = text::VideoOffset(y, column + b);
      // The read loads the latches that the next write stores, so the pair must stay together.
      pc::VideoRead(fromSegment, offset);
      pc::VideoWrite(toSegment, offset, 0);
    }
  }
  text::ResetAdapter();
}

}  // namespace win
