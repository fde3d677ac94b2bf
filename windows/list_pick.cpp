/*
 * Picks a line of a text window and, in a list, moves the cursor there or opens the chart. For a
 * pointer press PickListLine works out the row and stores the action in the input state; for a key
 * the action found there is used as it stands. ListPickCommand then carries the action out with
 * the pointer hidden.
 */
#include "windows/list_pick.h"

#include <cmath>

#include "platform/clock.h"
#include "platform/hidden_pointer.h"
#include "platform/wait_point.h"
#include "text/line_walk.h"
#include "windows/input_state.h"
#include "windows/text_window.h"
#include "windows/window_activate.h"
#include "windows/window_frame.h"
#include "windows/window_manager.h"
#include "windows/window_save.h"

namespace win {
namespace {

constexpr uint32_t HUNDREDTHS_PER_DAY = 24u * 360000u;
constexpr int32_t SECOND_PRESS_WAIT = 30;  // hundredths
constexpr int32_t PICK_WITHIN = 400;
constexpr const char* WAIT_CLICK = "click";

// Hundredths since `t0`, across midnight.
int32_t Since(uint32_t t0) {
  const uint32_t now = pc::TimeOfDayHundredths();
  // With t0 = 8639990 and now = 5 the result is 5 + 8640000 - 8639990 = 15.
  return static_cast<int32_t>(now >= t0 ? now - t0 : now + HUNDREDTHS_PER_DAY - t0);
}

void OpenCompanyChart() {
  ActivateWindow(WIN_COMPANY_CHART);
  uint8_t status;
  // The background is saved before the frame is drawn, or the saved picture would contain the
  // window itself.
  SaveWindowBackground(WIN_COMPANY_CHART, status);
  DrawWindowFrame(WIN_COMPANY_CHART);
  DrawContent(WIN_COMPANY_CHART);
}

void MoveListCursor(WindowId w, int16_t picked) {
  WindowSlot& s = Slot(w);
  text::TextView& v = s.view;
  // At most one of the two loops runs: from row 5 to row 3 the first makes two steps back and the
  // second none. cursorRow must keep its old value until the highlight has been taken off the old
  // row.
  for (int i = picked; i < v.cursorRow; ++i) text::PrevLine(v, v.cursorLine);
  for (int i = v.cursorRow; i < picked; ++i) text::NextLine(v, v.cursorLine);
  if (v.cursorHighlight) InvertCursorRow(w);
  v.cursorRow = picked;
  if (v.cursorHighlight) InvertCursorRow(w);
  if (s.hasVScroll && s.hasVThumb) PlaceThumb(w);
}

}  // namespace

bool IsSecondClick(uint32_t pressTime) {
  if (Input().mousePresent) {
    // The first press has to be released before the next loop, which would otherwise take it for a
    // new one.
    do {
      pc::WaitPoint(WAIT_CLICK);
    } while (LeftButtonDown());
    // The wait ends by itself once SECOND_PRESS_WAIT has passed.
    const uint32_t deadline = (pressTime + SECOND_PRESS_WAIT + 1) % HUNDREDTHS_PER_DAY;
    // The loop goes on through hundredth 30, so the deadline is 31 after the press; a press at
    // 8639990 gives 21, past midnight.
    do {
      pc::WaitPoint(WAIT_CLICK, deadline);
    } while (!NotePress() && Since(pressTime) <= SECOND_PRESS_WAIT);
  }
  return Since(pressTime) < PICK_WITHIN;
}

int16_t PickListLine(WindowId w, int y, uint32_t pressTime) {
  const WindowSlot& s = Slot(w);
  const text::TextView& v = s.view;
  const int h = text::LINE_HEIGHT;
  const int bottom = s.hasHScroll ? 16 : 2;
  // Row 1 starts at y1 + 2h - 5 and is h pixels high. Points above it give 0 or less.
  int line = static_cast<int>(std::trunc(static_cast<double>(y - s.rect.y1 - h + 5) / h));
  const int last =
      static_cast<int>(std::trunc(static_cast<double>(s.rect.y2 - s.rect.y1 - 22 - bottom) / h));
  if (line > last) line = last;
  const bool second = IsSecondClick(pressTime);
  Input().listPickAction = line != v.cursorRow ? LIST_MOVE_CURSOR
                           : second            ? LIST_OPEN_CHART
                                               : LIST_NOTHING;
  // The action was chosen from the row before these corrections. A row past the end of the text
  // falls back to the cursor row, so a move then goes nowhere.
  if (line == 0) line = 1;
  if (v.topLine - 1 + line > v.lineCount) line = v.cursorRow;
  return static_cast<int16_t>(line);
}

void ListPickCommand(uint32_t pressTime) {
  const WindowId w = CurrentWindow();
  if (w == 0 || !Slot(w).view.hasContent) return;
  WindowManager& m = Windows();
  InputState& in = Input();
  if (!in.keyRead) m.pickedLine = PickListLine(w, in.pointerY, pressTime);
  const bool isList = Slot(w).contentKind == CONTENT_LIST;
  if (in.listPickAction == LIST_OPEN_CHART && isList) {
    pc::HiddenPointer hidden;
    OpenCompanyChart();
  } else if (in.listPickAction == LIST_MOVE_CURSOR && isList) {
    pc::HiddenPointer hidden;
    MoveListCursor(w, m.pickedLine);
  }
}

}  // namespace win
