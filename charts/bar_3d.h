// The pieces of the pseudo-three-dimensional bar charts: the open box of
// back wall, side wall and floor, the bars standing in it, the value scale.
#pragma once

namespace charts {

// Where a 3D bar chart puts things; computed by LayOutBarChart or
// LayOutHistoryChart, then drawn by the pieces below.
struct BarLayout {
  int labelLength = 0;  // characters of the scale's longest value
  int colW = 0;         // width of one column of the box
  int depth = 0;        // depth of the box, in screen rows
  int rowH = 0;         // height of one scale step
  int x0 = 0, y0 = 0;   // front top corner of the box
  int rows = 0;         // scale steps
  int columns = 0;      // columns of the box
  int barW = 0;         // a bar is 2 barW wide and barW deep
  int barDepth = 0;     // a bar's depth in screen rows
  int base = 0;         // the screen row the bars stand on
  int legendX = 0, legendY = 0;

  int PlotHeight() const { return rows * rowH; }
  int BackFloorY() const { return y0 + rows * rowH; }
  int FrontFloorY() const { return y0 + rows * rowH + depth; }
};

// Left edge of the front face of the bar in column `slot` (0 = first bar).
int BarLeft(const BarLayout& layout, int slot);

// Fills in barW, barDepth and base from colW, rows, rowH and y0.
void LayOutBars(BarLayout& layout);

void DrawBox3D(const BarLayout& layout, int gridColour);

// One bar of value v on the scale 0..max, its front face at bx. The right face
// and the dotted scale lines across the bar are drawn only with rightFace.
void DrawBar3D(const BarLayout& layout, int bx, double v, double max, int colour, int labelColour,
               int gridColour, bool rightFace);

// Height in pixels of value v on the scale 0..max.
int BarHeight(const BarLayout& layout, double v, double max);

// rows + 1 values from 0 to max beside the side wall.
void DrawBarScale(const BarLayout& layout, double max);

}  // namespace charts
