// The operations on the loaded topic's links: highlight, Tab and
// Shift+Tab, the mouse, and rows that follow the scroll (the selection,
// LinkState, is in document_state.h).
#pragma once

#include <cstdint>

#include "documents/document_state.h"
#include "text/text_area.h"

namespace doc {

// What FirstVisibleLink and LastVisibleLink return when the selected link
// is still in view.
inline constexpr int16_t CURRENT_LINK_VISIBLE = 32767;

// No selection, no links, and the markup colour span closed. Called after
// FreeTopic.
void ResetLinkState();

// Link k (1..L) lies in one of the area's visible rows.
bool LinkVisible(const text::TextArea& area, int k);
// Inverts the selected link's cells, clipped to the text area, and sets
// linkShown. A link outside the visible rows is not drawn and leaves
// linkShown false.
void InvertCurrentLink(const text::TextArea& area);
// After a text topic has been drawn: link 1 selected and highlighted if it
// is in view.
void HighlightFirstLink(const text::TextArea& area);
// CURRENT_LINK_VISIBLE, else the first (last) visible link, else 0.
int16_t FirstVisibleLink(const text::TextArea& area);
int16_t LastVisibleLink(const text::TextArea& area);
void ShiftLinkRows(int delta);
// Tab and Shift+Tab: to the neighbouring link if it is in view.
void NextLink(const text::TextArea& area);
void PrevLink(const text::TextArea& area);
// The highlighted text link under the point moves the highlight there;
// 0 when none is (or nothing is highlighted).
int16_t LinkAtPoint(const text::TextArea& area, int x, int y);
// The picture link under the point becomes the selected one; nothing drawn.
int16_t PictureLinkAtPoint(const text::TextArea& area, int x, int y);

}  // namespace doc
