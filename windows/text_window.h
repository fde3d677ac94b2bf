// A window's text view on screen: the text area the window gives it, the
// full redraw of the view with the window's scroll bar, and the place of the
// bar's thumb for the cursor line.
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

// The cursor line's number in the text (1-based).
int CursorLineNumber(const text::TextView& v);
// The whole text shows in the window's rows: there is no thumb to place or drag.
bool TextFits(const WindowSlot& slot);
// Trough and thumb at the cursor line's place; nothing when the text fits.
void PlaceThumb(WindowId w);
// Lines a thumb move from top fromY to top toY stands for (0 without lines).
int ThumbDragSteps(WindowId w, int fromY, int toY);

}  // namespace win
