// Drawing a whole text view and its inverted cursor row.
#pragma once

#include "text/text_area.h"
#include "text/text_view.h"

namespace text {

void InvertCursorRow(const TextArea& area, const TextView& view);
// The caller has cleared the text area to colour 0. True when the area shows
// the view (it has content and the area is of a text kind): the scroll bar,
// which is the window's, is then the caller's to draw.
bool RedrawTextView(const TextArea& area, TextView& view);

}  // namespace text
