/*
 * Fits the picture into the output size, asked afresh each call.
 */
#include "hosts/sdl/presenter.h"

namespace host {

ViewRect Presenter::View() {
  int w = 0, h = 0;
  OutputSize(w, h);
  return PictureRect(mode_, w, h);
}

}  // namespace host
