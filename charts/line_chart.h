// The line chart of the player's capital over the last months.
#pragma once

#include "game/game_state.h"

namespace charts {

struct LineChartLayout {
  int labelLength = 0;  // the longer of the scale's top and bottom values
  int colW = 0;         // one month
  int rowH = 0;         // one scale step
  int x0 = 0, y0 = 0;   // top-left corner of the grid
  int bottom = 0;       // the grid's bottom line
  int rows = 0, columns = 0;

  int PlotHeight() const { return rows * rowH; }
};

LineChartLayout LayOutLineChart(int x1, int y1, int x2, int y2, int rows, int columns, double max,
                                double min);

// The points are capitalWindow[0..min(pointCount, 10)], one column apart;
// pointCount 0 draws only a circle at the first. The month labels run up to
// pointCount (the chart window passes GameState.month).
void DrawLineChart(const game::GameState& g, int x1, int y1, int x2, int y2, int backColour,
                   int gridColour, int rows, int columns, double max, double min, int pointCount);

}  // namespace charts
