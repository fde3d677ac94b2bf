// Walking the lines of a text view.
#pragma once

#include <cstdint>

#include "text/text_view.h"

namespace text {

// Step `position` (an offset into view.text) to the next or previous line;
// they set view.lineBuffer and view.lineFound and return lineFound. NextLine
// leaves skipCurrent true, so a walk sets it false only before its first call.
bool NextLine(TextView& view, int32_t& position);
bool PrevLine(TextView& view, int32_t& position);

}  // namespace text
