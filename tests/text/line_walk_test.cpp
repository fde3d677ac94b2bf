/*
 * Steps through CRLF text with NextLine and PrevLine and checks the offset, the found flag and the
 * line copied out. The position is the offset of a line's start and moves only when a line is
 * found. Forward steps also depend on skipCurrent, which decides whether the line at the position
 * itself is returned or the one after it.
 */
#include "text/line_walk.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using text::TextView;

// The view points into the string without copying, so the string must outlive it. The length is
// cut to 16 bits.
TextView ViewOf(const std::string& s) {
  TextView v;
  v.text = reinterpret_cast<const uint8_t*>(s.data());
  v.textLength = static_cast<uint16_t>(s.size());
  return v;
}

struct WalkCase {
  const char* name;
  std::string text;
  int32_t position;
  bool skipCurrent;
  bool found;
  int32_t positionAfter;
  std::string line;
};

TEST(LineWalkTest, NextLine) {
  // 300 characters and CRLF put the following line at offset 302, though only 255 characters reach
  // the line buffer.
  const std::string longLine = std::string(300, 'x') + "\r\n";
  const WalkCase cases[] = {
      {"line at the position", "AB\r\n\r\nCDE\r\nF", 0, false, true, 0, "AB\r\n"},
      {"the next, empty line", "AB\r\n\r\nCDE\r\nF", 0, true, true, 4, "\r\n"},
      {"after an empty line", "AB\r\n\r\nCDE\r\nF", 4, true, true, 6, "CDE\r\n"},
      {"a last line without LF", "AB\r\n\r\nCDE\r\nF", 6, true, false, 6, "\r\n"},
      {"past the last line", "AB\r\nCD\r\n", 4, true, false, 4, "\r\n"},
      {"the last line", "AB\r\nCD\r\n", 4, false, true, 4, "CD\r\n"},
      {"no LF at all", "ABC", 0, false, false, 0, "\r\n"},
      {"empty text", "", 0, false, false, 0, "\r\n"},
      {"a long line is cut", longLine + "Z\r\n", 0, false, true, 0, std::string(255, 'x')},
      {"and the walk goes past it", longLine + "Z\r\n", 0, true, true, 302, "Z\r\n"},
  };
  for (const WalkCase& c : cases) {
    TextView v = ViewOf(c.text);
    v.skipCurrent = c.skipCurrent;
    int32_t p = c.position;
    EXPECT_EQ(text::NextLine(v, p), c.found) << c.name;
    EXPECT_EQ(v.lineFound, c.found) << c.name;
    EXPECT_EQ(p, c.positionAfter) << c.name;
    EXPECT_EQ(v.lineBuffer, c.line) << c.name;
    // NextLine leaves the flag set even when it finds nothing, so a repeated call moves on.
    EXPECT_TRUE(v.skipCurrent) << c.name;
  }
}

TEST(LineWalkTest, PrevLine) {
  const WalkCase cases[] = {
      {"from the second line", "AB\r\nCD\r\nEF\r\n", 4, false, true, 0, "AB\r\n"},
      {"from the third line", "AB\r\nCD\r\nEF\r\n", 8, false, true, 4, "CD\r\n"},
      {"an empty first line", "\r\nAB\r\n", 2, false, true, 0, "\r\n"},
      {"an empty line between", "AB\r\n\r\nCD\r\n", 6, false, true, 4, "\r\n"},
      {"to a long line", std::string(300, 'y') + "\r\nZ\r\n", 302, false, true, 0,
       std::string(255, 'y')},
  };
  // skipCurrent in these cases is not passed to the view.
  for (const WalkCase& c : cases) {
    TextView v = ViewOf(c.text);
    int32_t p = c.position;
    EXPECT_EQ(text::PrevLine(v, p), c.found) << c.name;
    EXPECT_EQ(p, c.positionAfter) << c.name;
    EXPECT_EQ(v.lineBuffer, c.line) << c.name;
  }
  // At the start nothing changes.
  const std::string s = "AB\r\n";
  TextView v = ViewOf(s);
  // A marker: unlike NextLine, which leaves an empty line on failure, PrevLine must not touch the
  // buffer here.
  v.lineBuffer = "kept";
  int32_t p = 0;
  EXPECT_FALSE(text::PrevLine(v, p));
  EXPECT_FALSE(v.lineFound);
  EXPECT_EQ(p, 0);
  EXPECT_EQ(v.lineBuffer, "kept");
}

TEST(LineWalkTest, WalkForwardAndBackVisitsEveryLine) {
  const std::string s = "one\r\n\r\nthree\r\nfour\r\n";
  TextView v = ViewOf(s);
  int32_t p = 0;
  std::string seen;
  // Without this the first call would skip the line at offset 0.
  v.skipCurrent = false;
  while (text::NextLine(v, p)) seen += v.lineBuffer;
  EXPECT_EQ(seen, s);
  // The failed last call leaves the position at the start of "four" (5 + 2 + 7 = 14), so the walk
  // back begins with "three" and does not return "four".
  EXPECT_EQ(p, 14);
  std::string back;
  while (text::PrevLine(v, p)) back = v.lineBuffer + back;
  EXPECT_EQ(back, "one\r\n\r\nthree\r\n");
  EXPECT_EQ(p, 0);
}

}  // namespace
