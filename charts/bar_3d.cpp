/*
 * Works out bar proportions and draws the box, bars and value scale of an oblique-view chart from
 * a BarLayout. LayOutBars must run once colW, rows, rowH and y0 are set; the drawing functions
 * then only read the layout. The box goes down first and the bars are painted over it. Each bar
 * face is outlined in COLOUR_OUTLINE before it is flood filled, since that colour is where the
 * fill stops.
 */
#include "charts/bar_3d.h"

#include "charts/chart_format.h"
#include "charts/chart_ground.h"
#include "charts/chart_math.h"
#include "charts/chart_style.h"
#include "platform/graph.h"

namespace charts {

namespace {

constexpr int BAR_GAP = 4;  // from the back wall's column line to the bar

}  // namespace

void LayOutBars(BarLayout& layout) {
  // A bar spans 3 barW, two for its front and one for the sideways shift of its depth, with
  // BAR_GAP kept free on both sides. A colW of 61 gives barW 17 and barDepth 9.
  layout.barW = (layout.colW - 2 * BAR_GAP) / 3;
  layout.barDepth = NearestCoord(layout.barW * DEPTH_RATIO);
  // Puts the bar's back edge, base - barDepth, exactly on the back wall's floor line.
  layout.base = layout.BackFloorY() + layout.barDepth;
}

int BarLeft(const BarLayout& l, int slot) {
  return l.x0 + l.colW + BAR_GAP + slot * l.colW;
}

void DrawBox3D(const BarLayout& l, int gridColour) {
  pc::SetColor(gridColour);
  const int m = l.columns;
  for (int k = 0; k <= l.rows; ++k) {
    const int y = l.y0 + k * l.rowH;
    pc::Line(l.x0 + l.colW, y, l.x0 + (m + 1) * l.colW, y);
    pc::Line(l.x0 + l.colW, y, l.x0, y + l.depth);
  }
  for (int k = 0; k <= m; ++k) {
    const int x = l.x0 + (k + 1) * l.colW;
    pc::Line(x, l.y0, x, l.BackFloorY());
    pc::Line(x, l.BackFloorY(), l.x0 + k * l.colW, l.FrontFloorY());
  }
  pc::Line(l.x0, l.y0 + l.depth, l.x0, l.FrontFloorY());
  pc::Line(l.x0, l.FrontFloorY(), l.x0 + m * l.colW, l.FrontFloorY());
}

int BarHeight(const BarLayout& l, double v, double max) {
  // With a PlotHeight of 310, a value of 45 on a scale to 90 gives 155 pixels.
  return TruncCoord(l.PlotHeight() * v / max);
}

void DrawBar3D(const BarLayout& l, int bx, double v, double max, int colour, int labelColour,
               int gridColour, bool rightFace) {
  const int w = l.barW;
  const int d = l.barDepth;
  const int base = l.base;
  const int hgt = BarHeight(l, v, max);
  const int top = base - hgt;

  pc::SetColor(COLOUR_OUTLINE);
  pc::SetFillStyle(pc::SOLID_FILL, colour);
  pc::Bar(bx, top, bx + 2 * w, base);
  pc::Rectangle(bx, top, bx + 2 * w, base);

  pc::Line(bx, top, bx + w, top - d);
  pc::Line(bx + 2 * w, top, bx + 3 * w, top - d);
  pc::Line(bx + w, top - d, bx + 3 * w, top - d);
  SetChartFill(FILL_STRIPES, colour);
  // The seed is the centre of the top face; its outline must be closed by now or the fill would
  // spill.
  pc::FloodFill((2 * bx + 3 * w) / 2, (2 * top - d) / 2, COLOUR_OUTLINE);

  if (rightFace) {
    pc::Line(bx + 2 * w, base, bx + 3 * w, base - d);
    pc::Line(bx + 3 * w, top - d, bx + 3 * w, base - d);
    SetChartFill(FILL_CHECKER, colour);
    pc::FloodFill((2 * bx + 5 * w) / 2, (l.BackFloorY() + top) / 2, COLOUR_OUTLINE);

    // A scale step of 0 rows (a tiny chart) would never end the loop.
    if (l.rowH > 0) {
      pc::SetLineStyle(pc::DOTTED_LINE, 0, pc::NORM_WIDTH);
      pc::SetColor(gridColour);
      // Drawn after the checker fill, which would otherwise paint over these lines.
      for (int k = l.rowH; k < hgt; k += l.rowH) {
        pc::Line(bx, base - k, bx + 2 * w, base - k);
        pc::Line(bx + 2 * w, base - k, bx + 3 * w, base - k - d);
      }
      pc::SetLineStyle(pc::SOLID_LINE, 0, pc::NORM_WIDTH);
      pc::SetColor(COLOUR_OUTLINE);
    }
  }

  const std::string label = FormatFixed(v, 6, 2);
  pc::SetColor(labelColour);
  pc::OutTextXY(bx + (2 * w - TextWidth(label)) / 2, top + 2, label);
}

void DrawBarScale(const BarLayout& l, double max) {
  pc::SetColor(COLOUR_OUTLINE);
  const double step = l.rows > 0 ? max / l.rows : 0.0;
  for (int k = 0; k <= l.rows; ++k) {
    const std::string label = FormatFixed(k * step, 6, 2);
    // Three rows up centres the 8-pixel text on the scale line's front end.
    pc::OutTextXY(l.x0 - TextWidth(label) - 2, l.FrontFloorY() - 3 - k * l.rowH, label);
  }
}

}  // namespace charts
