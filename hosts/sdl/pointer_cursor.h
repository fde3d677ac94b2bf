// The program's own pointer as the system's cursor over the window, at the
// picture's scale: a pointer move then costs no frame. Shown only while the
// program shows its pointer.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <vector>

#include "hosts/view/view_rect.h"

namespace host {

// The arrow scaled as the picture in `view` scales it: `width` x `height`
// ARGB pixels (0xAARRGGBB), transparent around it, hot spot at (0, 0).
struct CursorImage {
  int width = 0, height = 0;
  std::vector<uint32_t> pixels;
};
CursorImage PointerCursorImage(const ViewRect& view);

class PointerCursor {
 public:
  PointerCursor() = default;
  PointerCursor(const PointerCursor&) = delete;
  PointerCursor& operator=(const PointerCursor&) = delete;
  ~PointerCursor();

  // Makes the cursor for a picture shown in `view` (again only when the
  // view's size changes) and puts it on the window; false when SDL could
  // not.
  bool Fit(const ViewRect& view);
  // The cursor over the window, or none.
  void Show(bool shown);

 private:
  SDL_Cursor* cursor_ = nullptr;
  int viewW_ = 0, viewH_ = 0;
};

}  // namespace host
