/*
 * Runs a drag of the vertical thumb while the left button is held, then scrolls the text to match.
 * DragVThumb follows the mouse within the trough and leaves the final place in the slot; DragThumb
 * compares it with the old one and walks the text by the lines between. The closing redraw
 * computes the thumb's place afresh from the cursor line, so it can settle slightly away from
 * where it was released.
 */
#include "windows/thumb_drag.h"

#include "platform/graph.h"
#include "platform/heap.h"
#include "platform/hidden_pointer.h"
#include "platform/mouse.h"
#include "platform/wait_point.h"
#include "text/line_walk.h"
#include "windows/input_state.h"
#include "windows/text_window.h"
#include "windows/window_frame.h"
#include "windows/window_manager.h"

namespace win {
namespace {

constexpr const char* WAIT_THUMB = "thumb";

// The screen under the thumb while it is being dragged.
struct Underlay {
  // SaveUnder allocates the image and PutBack frees it, so the two must alternate; size is kept
  // because FreeMem needs it.
  void* image = nullptr;
  uint32_t size = 0;
};

void SaveUnder(Underlay& u, int x1, int y1, int x2, int y2) {
  u.size = pc::ImageSize(x1, y1, x2, y2);
  u.image = pc::GetMem(u.size);
  pc::GetImage(x1, y1, x2, y2, u.image);
}

void PutBack(Underlay& u, int x1, int y1) {
  pc::PutImage(x1, y1, u.image, pc::COPY_PUT);
  pc::FreeMem(u.image, u.size);
  u.image = nullptr;
}

}  // namespace

void DragVThumb(WindowId w, int x1, int y1, int x2, int y2) {
  WindowSlot& s = Slot(w);
  const int top = s.rect.y1 + THUMB_TOP;
  const int bottom = s.rect.y2 - 16;  // lowest bottom edge of the thumb
  pc::SetFillPattern(TROUGH_PATTERN, 15);
  pc::SetFillStyle(pc::USER_FILL, 0);
  // The thumb is painted over with trough pattern first, so that the saved image holds the trough
  // and not the thumb.
  pc::Bar(x1, y1, x2, y2);
  Underlay under;
  SaveUnder(under, x1, y1, x2, y2);
  DrawThumb(x1, y1, x2, y2);

  const bool mouse = Input().mousePresent;
  bool buttonDown = true;
  int dx = 0, dy = 0;
  // Drops the motion gathered before the drag, which would make the thumb jump.
  if (mouse) pc::MouseGetMotion(dx, dy);
  while (buttonDown) {
    pc::WaitPoint(WAIT_THUMB);
    // Without a driver nothing can hold the button.
    buttonDown = false;
    dy = 0;
    if (mouse) {
      int px, py, buttons;
      pc::MouseGetState(px, py, buttons);
      buttonDown = (buttons & pc::MOUSE_LEFT_DOWN) != 0;
      pc::MouseGetMotion(dx, dy);
    }
    // The pass that sees the release still applies its motion, as the button is tested at the top
    // of the loop.
    if (dy == 0) continue;
    PutBack(under, x1, y1);
    bool limited = false;
    // With top = 50, y1 = 53 and dy = -10 the thumb stops at 50 instead of reaching 43. The
    // limited flag keeps dy from being added after that.
    if (y1 + dy < top) {
      y1 = top;
      y2 = top + THUMB_HEIGHT;
      limited = true;
    }
    if (y2 + dy > bottom) {
      y2 = bottom;
      y1 = bottom - THUMB_HEIGHT;
      limited = true;
    }
    if (!limited) {
      y1 += dy;
      y2 += dy;
    }
    SaveUnder(under, x1, y1, x2, y2);
    DrawThumb(x1, y1, x2, y2);
  }
  // Frees the last image; the thumb is then drawn again to stay.
  PutBack(under, x1, y1);
  DrawThumb(x1, y1, x2, y2);
  s.vThumb.y1 = static_cast<int16_t>(y1);
  s.vThumb.y2 = static_cast<int16_t>(y2);
}

void DragThumb(WindowId w) {
  WindowSlot& s = Slot(w);
  if (TextFits(s)) return;
  pc::HiddenPointer hidden;
  text::TextView& v = s.view;
  const int fromY = s.vThumb.y1;
  DragVThumb(w, s.vThumb.x1, s.vThumb.y1, s.vThumb.x2, s.vThumb.y2);
  const int toY = s.vThumb.y1;
  const int steps = ThumbDragSteps(w, fromY, toY);
  if (toY < fromY) {
    for (int i = 0; i < steps; ++i) {
      text::PrevLine(v, v.cursorLine);
      if (v.topLine == 1) {
        if (v.cursorRow != 1) --v.cursorRow;
      } else {
        --v.topLine;
      }
    }
  } else {
    for (int i = 0; i < steps; ++i) {
      // Tested before the step, so that topLine stops growing once the cursor is on the last line.
      const bool before = CursorLineNumber(v) < v.lineCount;
      text::NextLine(v, v.cursorLine);
      if (before) ++v.topLine;
    }
  }
  const text::TextArea area = TextAreaOf(s);
  pc::SetFillStyle(pc::SOLID_FILL, 0);
  // RedrawTextView expects the text area already cleared to colour 0.
  pc::Bar(s.rect.x1 + 2, s.rect.y1 + 20, s.rect.x2 - text::MarginX(area),
          s.rect.y2 - text::MarginY(area));
  RedrawTextView(w);
}

}  // namespace win
