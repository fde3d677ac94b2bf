// Moving pixel rows of a text area within page 0, all planes at once.
#pragma once

#include "text/text_area.h"

namespace text {

// Rows fromRow down to toRow move to end at destRow (bottom first).
void CopyRowsDown(const TextArea& area, int fromRow, int toRow, int destRow);
// Rows fromRow up to toRow move to start at destRow.
void CopyRowsUp(const TextArea& area, int fromRow, int toRow, int destRow);

}  // namespace text
