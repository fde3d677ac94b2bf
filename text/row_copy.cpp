#include "platform/ega.h"
#include "text/scrolling.h"
#include "text/text_draw.h"
#include "windows/adapter_reset.h"
#include "windows/window_manager.h"

namespace text {
namespace {

// One latched read and write carries all four planes of a byte.
void CopyRow(const win::WindowSlot& s, int from, int to) {
  const int width = (s.rect.x2 - 8 - s.rect.x1 - MarginX(s)) / 8 + 1;
  const int column = (s.rect.x1 + 8) / 8;
  for (int b = 0; b < width; ++b) {
    pc::VideoRead(pc::SEG_PAGE0, win::VideoOffset(from, column + b));
    pc::VideoWrite(pc::SEG_PAGE0, win::VideoOffset(to, column + b), 0);
  }
}

}  // namespace

void CopyRowsDown(win::WindowId w, int fromRow, int toRow, int destRow) {
  const win::WindowSlot& s = win::Slot(w);
  pc::SetWriteMode(1);
  for (int i = fromRow; i >= toRow; --i) CopyRow(s, i, i + (destRow - fromRow));
  win::ResetAdapter();
}

void CopyRowsUp(win::WindowId w, int fromRow, int toRow, int destRow) {
  const win::WindowSlot& s = win::Slot(w);
  pc::SetWriteMode(1);
  for (int i = fromRow; i <= toRow; ++i) CopyRow(s, i, destRow + (i - fromRow));
  win::ResetAdapter();
}

}  // namespace text
