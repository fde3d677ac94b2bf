#include "windows/window_move.h"

#include <algorithm>
#include <array>

#include "platform/graph.h"
#include "platform/heap.h"
#include "platform/hidden_pointer.h"
#include "platform/keyboard.h"
#include "platform/mouse.h"
#include "platform/wait_point.h"
#include "windows/input_state.h"
#include "windows/key_codes.h"
#include "windows/key_input.h"
#include "windows/text_window.h"
#include "windows/window_frame.h"
#include "windows/window_manager.h"
#include "windows/window_save.h"
#include "windows/window_table.h"

namespace win {
namespace {

struct MoveKey {
  uint16_t code;
  int8_t dx, dy;
};
constexpr std::array<MoveKey, 4> MOVE_KEYS = {{
    {KEY_SCROLL_LEFT, -MOVE_STEP, 0},
    {KEY_SCROLL_UP, 0, -MOVE_STEP},
    {KEY_SCROLL_RIGHT, MOVE_STEP, 0},
    {KEY_SCROLL_DOWN, 0, MOVE_STEP},
}};
// Scroll Lock + Enter drops the window where the outline is; so does Esc,
// with Scroll Lock on or off, so that a move a key has turned into a
// keyboard move ends on a keyboard without Scroll Lock too.
constexpr std::array<uint16_t, 3> MOVE_DONE_KEYS = {KEY_SCROLL_ENTER, KEY_ESC, KEY_SCROLL_ESC};
constexpr const char* WAIT_MOVE = "move";

// The dashed outline of the moving window. Restoring the four one-pixel edges
// under it erases it.
class Outline {
 public:
  // Draw and Erase must alternate: a second Draw would overwrite the pointers to the blocks still
  // held. All four edges are saved before the line is drawn, so shared corner pixels hold clean
  // background.
  void Draw(const pc::Rect& r) {
    // Kept because the caller shifts its own rect before the next Erase.
    r_ = r;
    Save(0, r.x1, r.y1, r.x2, r.y1);
    Save(1, r.x2, r.y1, r.x2, r.y2);
    Save(2, r.x1, r.y1, r.x1, r.y2);
    Save(3, r.x1, r.y2, r.x2, r.y2);
    pc::SetColor(15);
    pc::SetLineStyle(pc::DASHED_LINE, 0, pc::NORM_WIDTH);
    pc::Rectangle(r.x1, r.y1, r.x2, r.y2);
  }
  void Erase() {
    const int x[4] = {r_.x1, r_.x2, r_.x1, r_.x1};
    const int y[4] = {r_.y1, r_.y1, r_.y1, r_.y2};
    for (int i = 3; i >= 0; --i) {
      pc::PutImage(x[i], y[i], edges_[i].image, pc::COPY_PUT);
      pc::FreeMem(edges_[i].image, edges_[i].size);
      edges_[i] = {};
    }
  }

 private:
  struct Edge {
    void* image = nullptr;
    uint32_t size = 0;
  };
  void Save(int i, int x1, int y1, int x2, int y2) {
    edges_[i].size = pc::ImageSize(x1, y1, x2, y2);
    edges_[i].image = pc::GetMem(edges_[i].size);
    pc::GetImage(x1, y1, x2, y2, edges_[i].image);
  }
  pc::Rect r_;
  std::array<Edge, 4> edges_;
};

void Shift(pc::Rect& r, int dx, int dy) {
  r.x1 = static_cast<int16_t>(r.x1 + dx);
  r.x2 = static_cast<int16_t>(r.x2 + dx);
  r.y1 = static_cast<int16_t>(r.y1 + dy);
  r.y2 = static_cast<int16_t>(r.y2 + dy);
}

}  // namespace

void MoveWindow(WindowId w, int minX, int minY, int maxX, int maxY) {
  InputState& in = Input();
  pc::Rect r = Slot(w).rect;
  Outline outline;
  outline.Draw(r);
  bool done = true, mouseMode = true, buttonDown = true;
  int dx = 0, dy = 0;
  if (in.mousePresent && !in.keyRead) pc::MouseGetMotion(dx, dy);
  dx = dy = 0;
  do {
    pc::WaitPoint(WAIT_MOVE);
    if (in.mousePresent && !in.keyRead && mouseMode) {
      int px, py, buttons;
      pc::MouseGetState(px, py, buttons);
      buttonDown = (buttons & pc::MOUSE_LEFT_DOWN) != 0;
      pc::MouseGetMotion(dx, dy);
    }
    if (in.keyRead) {
      // Any key leaves mouse mode; only a done key ends a keyboard move.
      dx = dy = 0;
      done = false;
      mouseMode = false;
      for (const MoveKey& k : MOVE_KEYS) {
        if (k.code == in.keyCode) dx = k.dx, dy = k.dy;
      }
      if (std::find(MOVE_DONE_KEYS.begin(), MOVE_DONE_KEYS.end(), in.keyCode) !=
          MOVE_DONE_KEYS.end()) {
        done = true;
        mouseMode = true;
        buttonDown = false;
      }
    }
    ReadKeyCode();
    outline.Erase();
    if (r.x1 + dx >= minX && r.y1 + dy >= minY && r.x2 + dx <= maxX && r.y2 + dy <= maxY) {
      Shift(r, dx, dy);
    } else {
      // Each test sees the shifts before it, so a window too large for the
      // area ends at the last limit tested.
      if (r.x2 + dx > maxX) Shift(r, maxX - r.x2, 0);
      if (r.x1 + dx < minX) Shift(r, minX - r.x1, 0);
      if (r.y1 + dy < minY) Shift(r, 0, minY - r.y1);
      if (r.y2 + dy > maxY) Shift(r, 0, maxY - r.y2);
    }
    outline.Draw(r);
    dx = dy = 0;
  } while (buttonDown || !done || !mouseMode);
  outline.Erase();
  RestoreWindowBackground(w);
  PlaceWindow(w, r.x1, r.y1, r.x2, r.y2);
  uint8_t status;
  SaveWindowBackground(w, status);
}

void MoveWindowCommand() {
  const WindowId w = CurrentWindow();
  if (w == 0 || Traits(w).fixed) return;
  pc::HiddenPointer hidden;
  MoveWindow(w, MOVE_MIN_X, MOVE_MIN_Y, MOVE_MAX_X, MOVE_MAX_Y);
  pc::SetKbdFlags(static_cast<uint8_t>(pc::GetKbdFlags() & ~pc::KBD_SCROLL_LOCK));
  DrawWindowFrame(w);
  // A list's text is the window manager's to draw; the rest is the owner's.
  if (Slot(w).contentKind == CONTENT_LIST) {
    RedrawTextView(w);
  } else {
    DrawContent(w);
  }
}

}  // namespace win
