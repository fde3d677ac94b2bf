/*
 * Measures colours in a grabbed window at coordinates of the game's 640 x 350 screen. Letterbox
 * derives the picture's origin and scale from the grab's size, and Share and ShowsBoard place
 * their screen points through it and leave the colour match to Near.
 */
#include "tests/e2e/window_picture.h"

#include <cstdlib>

namespace e2e {

Letterbox::Letterbox(const WindowImage& image) {
  double w = image.width, h = image.height;
  // A 1000 x 500 window is too wide: w becomes 666.7, so ox is 166.7 and oy 0.
  if (w * 3 > h * 4) {
    w = h * 4 / 3;
  } else {
    h = w * 3 / 4;
  }
  ox = (image.width - w) / 2;
  oy = (image.height - h) / 2;
  scaleX = w / 640;
  scaleY = h / 350;
}

bool Near(const Rgb& a, const Rgb& b) {
  // The bound is strict: 216 is near 255, 215 is not.
  return std::abs(a.r - b.r) < 40 && std::abs(a.g - b.g) < 40 && std::abs(a.b - b.b) < 40;
}

double Share(const WindowImage& image, int x1, int y1, int x2, int y2, const Rgb& colour) {
  const Letterbox box(image);
  int hits = 0, total = 0;
  for (int y = box.Y(y1); y <= box.Y(y2); ++y) {
    for (int x = box.X(x1); x <= box.X(x2); ++x) {
      hits += Near(image.at(x, y), colour);
      ++total;
    }
  }
  return total ? static_cast<double>(hits) / total : 0.0;
}

bool ShowsBoard(const WindowImage& image) {
  if (image.width == 0) return false;
  const Letterbox box(image);
  return Near(image.at(box.X(477), box.Y(240)), BLACK) &&     // trading window's shadow
         Near(image.at(box.X(460), box.Y(250)), WHITE) &&     // its inside
         Near(image.at(box.X(395), box.Y(140)), WHITE) &&     // the quotes window's inside
         Near(image.at(box.X(405), box.Y(100)), BLACK) &&     // its shadow
         Share(image, 105, 326, 210, 341, LIGHT_CYAN) > 0.5;  // the month bar
}

}  // namespace e2e
