/*
 * Keeps the selected link of the loaded topic and its highlight on screen. The highlight inverts
 * pixels already drawn, so inverting the same cells again removes it; moving the selection depends
 * on that. Link numbers are 1-based with 0 for none, while the link arrays are 0-based. In a text
 * topic the link values are character cells and window rows, in a picture topic pixel offsets,
 * which is why there are two hit tests.
 */
#include "documents/link_state.h"

#include <algorithm>

#include "documents/document_state.h"
#include "platform/graph.h"
#include "platform/heap.h"
#include "text/text_line.h"
#include "text/text_view.h"

namespace doc {
namespace {

constexpr int CELL_WIDTH = 8;
// Text cells start one cell right of the window's left edge.
constexpr int TEXT_LEFT = 8;

// Rectangles in plain ints: link values from a file may lie far off screen.
struct Box {
  // Both corners belong to the box.
  int x1, y1, x2, y2;
  bool Contains(int x, int y) const { return x1 <= x && x <= x2 && y1 <= y && y <= y2; }
};

// Where the text area's pixels are: what the thumb drag clears.
Box TextBounds(const text::TextArea& a) {
  return {a.rect.x1 + 2, a.rect.y1 + 20, a.rect.x2 - text::MarginX(a),
          a.rect.y2 - text::MarginY(a)};
}

// The cells of text link k (1-based), as the highlight covers them.
Box LinkBox(const text::TextArea& a, int k) {
  const Topic& t = Documents().topic;
  const int top = text::RowTop(a, t.linkTop[k - 1]);
  // Columns are 1-based. With the window's left edge at 0, linkLeft 3 and linkRight 6 give x1 = 8
  // + 2 * 8 = 24 and x2 = 8 + 4 * 8 = 40.
  return {a.rect.x1 + TEXT_LEFT + (t.linkLeft[k - 1] - 1) * CELL_WIDTH, top,
          a.rect.x1 + TEXT_LEFT + (t.linkRight[k - 1] - 2) * CELL_WIDTH,
          top + text::GLYPH_HEIGHT - 1};
}

// Shrinks r in place to its overlap with bounds. On false the corners may be crossed, so r must
// not be drawn.
bool Clip(Box& r, const Box& bounds) {
  r.x1 = std::max(r.x1, bounds.x1);
  r.y1 = std::max(r.y1, bounds.y1);
  r.x2 = std::min(r.x2, bounds.x2);
  r.y2 = std::min(r.y2, bounds.y2);
  return r.x1 <= r.x2 && r.y1 <= r.y2;
}

// NOT_PUT writes the complement of the saved pixels, so a second call on the same box restores
// them.
void InvertRect(const Box& r) {
  const uint32_t size = pc::ImageSize(r.x1, r.y1, r.x2, r.y2);
  void* image = pc::GetMem(size);
  pc::GetImage(r.x1, r.y1, r.x2, r.y2, image);
  pc::PutImage(r.x1, r.y1, image, pc::NOT_PUT);
  pc::FreeMem(image, size);
}

// Moves the highlight from the selected link to link k.
void Select(const text::TextArea& area, int16_t k) {
  LinkState& l = Documents().links;
  // A link that is not shown has no inversion to undo; inverting it here would highlight it
  // instead.
  if (l.linkShown) InvertCurrentLink(area);
  l.currentLink = k;
  InvertCurrentLink(area);
}

}  // namespace

void ResetLinkState() {
  DocumentState& s = Documents();
  s.links = LinkState{};
  // With a count of 0, LinkVisible and the loops below stop before they touch the link arrays.
  s.topic.linkCount = 0;
  text::ClearColourSpan();
}

// The number is tested before the array is read, so callers may pass 0 or one past the last link.
bool LinkVisible(const text::TextArea& area, int k) {
  const Topic& t = Documents().topic;
  if (k < 1 || k > t.linkCount) return false;
  const int row = t.linkTop[k - 1];
  return row >= 1 && row <= text::VisibleRows(area);
}

void InvertCurrentLink(const text::TextArea& area) {
  LinkState& l = Documents().links;
  const Topic& t = Documents().topic;
  if (t.linkCount == 0 || l.currentLink == 0) return;
  // Rows and cells come from the file: only what lies in the text area is drawn.
  if (!LinkVisible(area, l.currentLink)) {
    l.linkShown = false;
    return;
  }
  Box r = LinkBox(area, l.currentLink);
  if (Clip(r, TextBounds(area))) InvertRect(r);
  // Set even if clipping left nothing to draw: the link's row is in view.
  l.linkShown = true;
}

void HighlightFirstLink(const text::TextArea& area) {
  DocumentState& s = Documents();
  if (s.topic.linkCount == 0) {
    s.links = LinkState{};
    return;
  }
  // If link 1 is out of view, the selection stays as it was.
  if (LinkVisible(area, 1)) {
    s.links.currentLink = 1;
    InvertCurrentLink(area);
  }
}

int16_t FirstVisibleLink(const text::TextArea& area) {
  const DocumentState& s = Documents();
  if (s.links.currentLink != 0 && LinkVisible(area, s.links.currentLink)) {
    // Cannot be mistaken for a link number, since linkCount is a single byte.
    return CURRENT_LINK_VISIBLE;
  }
  for (int k = 1; k <= s.topic.linkCount; ++k) {
    if (LinkVisible(area, k)) return static_cast<int16_t>(k);
  }
  return 0;
}

int16_t LastVisibleLink(const text::TextArea& area) {
  const DocumentState& s = Documents();
  if (s.links.currentLink != 0 && LinkVisible(area, s.links.currentLink)) {
    return CURRENT_LINK_VISIBLE;
  }
  for (int k = s.topic.linkCount; k >= 1; --k) {
    if (LinkVisible(area, k)) return static_cast<int16_t>(k);
  }
  return 0;
}

// Changes the records only and draws nothing. The shifts add up, so they must match the moves of
// the view: a delta of -3 takes a link from row 5 to row 2. Rows may leave the window and come
// back; LinkVisible hides them meanwhile.
void ShiftLinkRows(int delta) {
  Topic& t = Documents().topic;
  for (int k = 0; k < t.linkCount; ++k) {
    t.linkTop[k] = static_cast<int16_t>(t.linkTop[k] + delta);
    t.linkBottom[k] = static_cast<int16_t>(t.linkBottom[k] + delta);
  }
}

void NextLink(const text::TextArea& area) {
  // With nothing selected this is 0 + 1, the first link. Past the last link LinkVisible refuses
  // the number and the selection stays.
  const int16_t next = static_cast<int16_t>(Documents().links.currentLink + 1);
  if (LinkVisible(area, next)) Select(area, next);
}

void PrevLink(const text::TextArea& area) {
  const int16_t current = Documents().links.currentLink;
  if (current > 1 && LinkVisible(area, current - 1)) Select(area, current - 1);
}

int16_t LinkAtPoint(const text::TextArea& area, int x, int y) {
  const DocumentState& s = Documents();
  if (!s.links.linkShown) return 0;
  for (int k = 1; k <= s.topic.linkCount; ++k) {
    if (LinkVisible(area, k) && LinkBox(area, k).Contains(x, y)) {
      // Selecting the highlighted link again would invert it twice for the same result.
      if (k != s.links.currentLink) Select(area, static_cast<int16_t>(k));
      return static_cast<int16_t>(k);
    }
  }
  return 0;
}

int16_t PictureLinkAtPoint(const text::TextArea& area, int x, int y) {
  DocumentState& s = Documents();
  const Topic& t = s.topic;
  const int x1 = area.rect.x1, y1 = area.rect.y1 + 20;
  // Offsets count from the picture's top left corner, 20 rows below the window's top edge. Where
  // links overlap, the first in the arrays wins.
  for (int k = 0; k < t.linkCount; ++k) {
    if (x1 + t.linkLeft[k] <= x && x <= x1 + t.linkRight[k] && y1 + t.linkTop[k] <= y &&
        y <= y1 + t.linkBottom[k]) {
      s.links.currentLink = static_cast<int16_t>(k + 1);
      return static_cast<int16_t>(k + 1);
    }
  }
  return 0;
}

}  // namespace doc
