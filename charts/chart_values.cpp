/*
 * Holds the zero-initialised values shared by chart windows and bar charts.
 */
#include "charts/chart_values.h"

namespace charts {

std::array<double, game::COMPANY_COUNT + 1> chartValues{};

}  // namespace charts
