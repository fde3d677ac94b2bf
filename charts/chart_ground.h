// What every chart drawer does first: the whole chart area in its back
// colour with a border, so that a chart is always drawn whole.
#pragma once

#include "charts/chart_style.h"

namespace charts {

void DrawChartGround(int x1, int y1, int x2, int y2, int backColour);

// Selects one of the chart fill patterns in `colour` for Bar and FloodFill.
void SetChartFill(const FillPattern& pattern, int colour);

}  // namespace charts
