/*
 * Moves pixel rows through the adapter's latches, so both copies switch to write mode 1 first and
 * call ResetAdapter last.
 */
#include "text/row_copy.h"

#include "platform/ega.h"
#include "text/adapter_reset.h"

namespace text {
namespace {

// One latched read and write carries all four planes of a byte.
void CopyRow(const TextArea& a, int from, int to) {
  const int width = (a.rect.x2 - 8 - a.rect.x1 - MarginX(a)) / 8 + 1;
  const int column = (a.rect.x1 + 8) / 8;
  for (int b = 0; b < width; ++b) {
    pc::VideoRead(pc::SEG_PAGE0, VideoOffset(from, column + b));
    // In write mode 1 the latches filled by the read are stored, and the 0 is ignored.
    pc::VideoWrite(pc::SEG_PAGE0, VideoOffset(to, column + b), 0);
  }
}

}  // namespace

void CopyRowsDown(const TextArea& area, int fromRow, int toRow, int destRow) {
  pc::SetWriteMode(1);
  // Going upwards keeps overlapping source rows from being overwritten before they are copied.
  for (int i = fromRow; i >= toRow; --i) CopyRow(area, i, i + (destRow - fromRow));
  ResetAdapter();
}

void CopyRowsUp(const TextArea& area, int fromRow, int toRow, int destRow) {
  pc::SetWriteMode(1);
  for (int i = fromRow; i <= toRow; ++i) CopyRow(area, i, destRow + (i - fromRow));
  ResetAdapter();
}

}  // namespace text
