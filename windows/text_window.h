// A window's text view on screen: the text area the window gives it, and the
// full redraw of the view with the window's scroll bar.
#pragma once

#include "text/text_area.h"
#include "windows/window_table.h"

namespace win {

// CONTENT_LIST and CONTENT_DOCUMENT windows show a text view.
bool IsTextWindow(const WindowSlot& slot);
text::TextArea TextAreaOf(const WindowSlot& slot);

// The caller has cleared the text area to colour 0. Draws the view's rows
// and, with a vertical bar, its trough and thumb.
void RedrawTextView(WindowId w);
void InvertCursorRow(WindowId w);

}  // namespace win
