// Drawing text views: one line with its markup, the line walk, the inverted
// cursor row of lists and the full redraw.
#pragma once

#include <cstdint>
#include <string_view>

#include "text/text_view.h"
#include "windows/window_table.h"

namespace text {

// The markup colour span is one program-wide flag.
bool ColourSpanOpen();
void ClearColourSpan();

int MarginX(const win::WindowSlot& slot);  // 22 with a vertical bar, else 2
int MarginY(const win::WindowSlot& slot);  // 16 with a horizontal bar, else 2
int VisibleRows(const win::WindowSlot& slot);
int VisibleColumns(const win::WindowSlot& slot);
// Top pixel row of text row `row` (1-based).
int RowTop(const win::WindowSlot& slot, int row);

void DrawTextLine(win::WindowId w, int row, std::string_view line);

// Step `position` (an offset into view.text) to the next or previous line;
// they set view.lineBuffer and view.lineFound and return lineFound. NextLine
// leaves skipCurrent true, so a walk sets it false only before its first call.
bool NextLine(TextView& view, int32_t& position);
bool PrevLine(TextView& view, int32_t& position);

void InvertCursorRow(win::WindowId w);
// The caller has cleared the text area to colour 0.
void RedrawTextView(win::WindowId w);

}  // namespace text
