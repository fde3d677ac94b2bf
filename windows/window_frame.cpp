/*
 * Draws a window's frame in layers, each relying on the one before: cleared inside and border,
 * title bar, shadow, then the scroll-bar boxes. The boxes are flood-filled up to lines in the
 * border colour, so the border and the line under the title must already be there to stop the
 * fill. DrawTitleBar can also be called alone to show a window as active or covered. Positions are
 * pixel offsets from the corners of the slot's rect.
 */
#include "windows/window_frame.h"

#include <array>
#include <cmath>

#include "platform/graph.h"
#include "windows/fatal_error.h"
#include "windows/window_manager.h"
#include "windows/window_table.h"

namespace win {
namespace {

// Also the colour at which the flood fills stop, so the lines enclosing a scroll box must use it.
constexpr int BORDER_COLOUR = 15;
constexpr int INSIDE_COLOUR = 0;
constexpr int SCROLL_BOX_COLOUR = 9;

// One line of an arrow, relative to the corner the arrow is drawn from.
struct ArrowLine {
  int8_t dx1, dy1, dx2, dy2;
};
using Arrow = std::array<ArrowLine, 7>;

// From (x2, y2).
constexpr Arrow DOWN_ARROW = {{{-9, -2, -3, -8},
                               {-9, -2, -15, -8},
                               {-15, -8, -12, -8},
                               {-3, -8, -6, -8},
                               {-6, -8, -6, -11},
                               {-12, -8, -12, -11},
                               {-6, -11, -12, -11}}};
// From (x2, y1).
constexpr Arrow UP_ARROW = {{{-9, 20, -3, 26},
                             {-9, 20, -15, 26},
                             {-15, 26, -12, 26},
                             {-3, 26, -6, 26},
                             {-6, 26, -6, 29},
                             {-12, 26, -12, 29},
                             {-6, 29, -12, 29}}};
// From (x1, y2).
constexpr Arrow LEFT_ARROW = {{{2, -7, 12, -12},
                               {12, -12, 12, -9},
                               {12, -9, 15, -9},
                               {2, -7, 12, -2},
                               {12, -2, 12, -5},
                               {12, -5, 15, -5},
                               {15, -9, 15, -5}}};
// From (x2, y2).
constexpr Arrow RIGHT_ARROW = {{{-20, -7, -30, -12},
                                {-30, -12, -30, -9},
                                {-30, -9, -33, -9},
                                {-20, -7, -30, -2},
                                {-30, -2, -30, -5},
                                {-30, -5, -33, -5},
                                {-33, -9, -33, -5}}};

void DrawArrow(const Arrow& arrow, int x, int y) {
  for (const ArrowLine& l : arrow) pc::Line(x + l.dx1, y + l.dy1, x + l.dx2, y + l.dy2);
}

// Halves away from zero.
int Nearest(double v) {
  return static_cast<int>(std::lround(v));
}

// Blanks a box in the stripes and centres the title in it, at 8 pixels a character. For x1 = 100,
// x2 = 300 and 10 characters, n = 12, cap = 160 / 8 = 20 and pad = (160 - 96) / 2 = 32: the box
// spans 152..248 and the text starts at 160. An empty title leaves the stripes whole.
void DrawTitle(const WindowSlot& s) {
  if (s.title.empty()) return;
  const auto& [x1, y1, x2, y2] = s.rect;
  const int n = static_cast<int>(s.title.size()) + 2;
  const int cap = Nearest((x2 - x1 - 40) / 8.0);
  pc::SetFillStyle(pc::SOLID_FILL, s.titleBackColour);
  // A title that does not fit is left out, not cut: 18 characters in the same window give n = 20,
  // and only the blank bar is drawn.
  if (n >= cap) {
    pc::Bar(x1 + 20, y1 + 1, x2 - 20, y1 + 17);
    return;
  }
  // A box one character wider than the title on each side, centred.
  const int pad = Nearest((x2 - x1 - 40 - 8 * n) / 2.0);
  pc::Bar(x1 + 20 + pad, y1 + 1, x2 - 20 - pad, y1 + 17);
  pc::SetColor(s.titleTextColour);
  pc::SetTextStyle(pc::DEFAULT_FONT, pc::HORIZ_DIR, 1);
  pc::OutTextXY(x1 + 28 + pad, y1 + 5, s.title);
}

void DrawVerticalBar(const WindowSlot& s) {
  const auto& [x1, y1, x2, y2] = s.rect;
  pc::SetColor(BORDER_COLOUR);
  DrawArrow(DOWN_ARROW, x2, y2);
  DrawArrow(UP_ARROW, x2, y1);
  pc::SetFillStyle(pc::SOLID_FILL, SCROLL_BOX_COLOUR);
  pc::Line(x2 - 18, y1 + 18, x2 - 18, y2);
  pc::Line(x2 - 18, y1 + 32, x2, y1 + 32);
  pc::Line(x2 - 18, y2 - 14, x2, y2 - 14);
  // Both fills start 2 pixels in from the right edge, outside the arrow outlines, whose nearest
  // point is 3 pixels in. They colour the box around the arrow and leave its inside as it was.
  pc::FloodFill(x2 - 2, y2 - 2, BORDER_COLOUR);
  pc::FloodFill(x2 - 2, y1 + 22, BORDER_COLOUR);
}

void DrawHorizontalBar(const WindowSlot& s) {
  const auto& [x1, y1, x2, y2] = s.rect;
  pc::SetColor(BORDER_COLOUR);
  DrawArrow(LEFT_ARROW, x1, y2);
  DrawArrow(RIGHT_ARROW, x2, y2);
  pc::SetFillStyle(pc::SOLID_FILL, SCROLL_BOX_COLOUR);
  pc::Line(x1, y2 - 14, x2, y2 - 14);
  pc::Line(x1 + 18, y2 - 14, x1 + 18, y2);
  // The right arrow's box ends 18 pixels short of the edge, leaving the corner to the vertical
  // bar's down box.
  pc::Line(x2 - 36, y2 - 14, x2 - 36, y2);
  pc::Line(x2 - 18, y2 - 14, x2 - 18, y2);
  pc::FloodFill(x1 + 2, y2 - 2, BORDER_COLOUR);
  pc::FloodFill(x2 - 19, y2 - 2, BORDER_COLOUR);
}

}  // namespace

void DrawWindowFrame(WindowId w) {
  if (!ValidWindow(w)) FatalBadWindow();
  if (FrozenByGameOver(w)) return;
  const WindowSlot& s = Slot(w);
  const auto& [x1, y1, x2, y2] = s.rect;
  pc::SetColor(BORDER_COLOUR);
  // The line style persists between calls, and dragging a window outline leaves it dashed.
  pc::SetLineStyle(pc::SOLID_LINE, 0, pc::NORM_WIDTH);
  pc::SetFillStyle(pc::SOLID_FILL, INSIDE_COLOUR);
  pc::Bar(x1, y1, x2, y2);
  pc::Rectangle(x1, y1, x2, y2);
  // Must precede the scroll bars: its line at y1 + 18 is the top edge of the up-arrow box.
  DrawTitleBar(w, s.activeStripeColour);
  pc::SetFillStyle(pc::SOLID_FILL, BORDER_COLOUR);
  // The shadow starts 8 pixels in from the corners, which makes it look offset from the window.
  pc::Bar(x1 + 8, y2, x2 + SHADOW, y2 + SHADOW);
  pc::Bar(x2, y1 + 8, x2 + SHADOW, y2);
  if (s.hasVScroll) DrawVerticalBar(s);
  if (s.hasHScroll) DrawHorizontalBar(s);
}

void DrawTitleBar(WindowId w, int c) {
  if (!ValidWindow(w)) FatalBadWindow();
  if (FrozenByGameOver(w)) return;
  const WindowSlot& s = Slot(w);
  const auto& [x1, y1, x2, y2] = s.rect;
  pc::SetColor(c);
  // Stripes lie on every other row, y1 + 5 to y1 + 13. Colour 0 draws over the earlier stripes and
  // so removes them.
  for (int i = 0; i < 5; ++i) pc::Line(x1 + 1, y1 + 5 + 2 * i, x2 - 1, y1 + 5 + 2 * i);
  // An inactive bar draws its boxes in the inside colour: only the title shows.
  pc::SetColor(c != 0 ? BORDER_COLOUR : INSIDE_COLOUR);
  pc::SetFillStyle(pc::SOLID_FILL, INSIDE_COLOUR);
  const WindowTraits& traits = Traits(w);
  if (traits.closeBox) {
    // The bar clears the stripes behind the box before its outline is drawn.
    pc::Bar(x1 + 8, y1 + 5, x1 + 18, y1 + 12);
    pc::Rectangle(x1 + 8, y1 + 5, x1 + 18, y1 + 13);
  }
  if (traits.zoomBox) {
    pc::Bar(x2 - 18, y1 + 5, x2 - 8, y1 + 12);
    pc::Rectangle(x2 - 18, y1 + 5, x2 - 8, y1 + 13);
    pc::Line(x2 - 18, y1 + 9, x2 - 12, y1 + 9);
    pc::Line(x2 - 12, y1 + 5, x2 - 12, y1 + 9);
  }
  // Set again because a covered window's boxes leave the inside colour selected, while this line
  // stays visible in either state.
  pc::SetColor(BORDER_COLOUR);
  pc::Line(x1, y1 + 18, x2, y1 + 18);
  // Comes last, since its background has to cover the stripes.
  DrawTitle(s);
}

void DrawThumb(int x1, int y1, int x2, int y2) {
  pc::SetColor(BORDER_COLOUR);
  pc::SetLineStyle(pc::SOLID_LINE, 0, pc::NORM_WIDTH);
  pc::Rectangle(x1, y1, x2, y2);
  // A second outline makes the border two pixels thick, so the fill below starts 2 pixels in; a
  // thumb of THUMB_HEIGHT 10 has 7 inside rows.
  pc::Rectangle(x1 + 1, y1 + 1, x2 - 1, y2 - 1);
  pc::SetFillStyle(pc::SOLID_FILL, INSIDE_COLOUR);
  pc::Bar(x1 + 2, y1 + 2, x2 - 2, y2 - 2);
}

}  // namespace win
