#include "charts/chart_format.h"

#include <gtest/gtest.h>

namespace {

struct FormatCase {
  double v;
  int width, decimals;
  const char* text;
};

TEST(FormatFixed, WritesPascalFixedPoint) {
  const FormatCase cases[] = {
      {0.0, 6, 6, "0.000000"},  // the capital chart's widest bottom label
      {1234.5, 6, 2, "1234.50"},
      {150.5, 6, 2, "150.50"},
      {1.0, 6, 2, "  1.00"},
      {-1.5, 6, 2, " -1.50"},
      {123456789.0, 6, 2, "123456789.00"},  // never cut
      {0.125, 6, 2, "  0.13"},              // an exact half rounds away from zero
      {-0.125, 6, 2, " -0.13"},
      {2.675, 6, 2, "  2.67"},     // the double is just below the half
      {999.995, 6, 2, "1000.00"},  // just above: the carry runs to a new digit
      {9.9999999, 6, 6, "10.000000"},
      {-0.0, 6, 2, "  0.00"},  // no minus sign on a zero
      {-0.001, 6, 2, "  0.00"},
      {2.5, 1, 0, "3"},
      {0.3, 0, 2, "0.30"},
  };
  for (const FormatCase& c : cases) {
    EXPECT_EQ(charts::FormatFixed(c.v, c.width, c.decimals), c.text)
        << c.v << ":" << c.width << ":" << c.decimals;
  }
}

}  // namespace
