// Drawing one line of a text view, with its markup in a document.
#pragma once

#include <string_view>

#include "text/text_area.h"

namespace text {

// The markup colour span is one program-wide flag.
bool ColourSpanOpen();
void ClearColourSpan();

// `line` ends with its CR LF; a row whose top lies below the text area is not drawn.
void DrawTextLine(const TextArea& area, int row, std::string_view line);

}  // namespace text
