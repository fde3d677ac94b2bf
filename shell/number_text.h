// Numbers and text as the board panels write them, in the default 8x8 font:
// integers right-aligned in six-character columns, fixed point never cut.
// Positions are relative to the window's top-left corner.
#pragma once

#include <cstdint>
#include <string>

#include "platform/rect.h"

namespace shell {

// Money is written with two decimals.
inline constexpr int MONEY_DECIMALS = 2;

// The x offset that right-aligns an integer in a six-character field.
int IntegerOffset(int32_t value);
std::string IntegerText(int32_t value);
// Str(v, width, decimals): fixed point, right-aligned in at least `width`
// characters, never cut; money that rounds to zero is 0.00, never -0.00.
std::string FixedText(double value, int width, int decimals);

// Text in the default 8x8 font at (window x1 + x, window y1 + y), colour given.
void DrawPanelText(const pc::Rect& window, int x, int y, const std::string& cp866, int colour);
// The same for a text from the message file, which may be any length: only
// the characters that end by x = `limit` are drawn, so that a long line
// cannot draw over what lies beside its place.
void DrawPanelText(const pc::Rect& window, int x, int y, const std::string& cp866, int colour,
                   int limit);
// An integer right-aligned in the six-character column starting at x.
void DrawPanelInteger(const pc::Rect& window, int x, int y, int32_t value, int colour);

}  // namespace shell
