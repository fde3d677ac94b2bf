/*
 * Moves a document window between topics: a change loads the topic, points the window's view at
 * its text and draws frame and content. FollowLink stores the reading position in the history
 * entry on top, and GoBack later reads it to restore the view. LeaveTopic resets the link state,
 * so a selection to be restored must be set after it, not before.
 */
#include "browser/document_topics.h"

#include <algorithm>

#include "browser/browser_state.h"
#include "documents/document_state.h"
#include "documents/link_state.h"
#include "documents/picture_topic.h"
#include "documents/text_document.h"
#include "documents/topic.h"
#include "windows/text_window.h"
#include "windows/window_frame.h"
#include "windows/window_manager.h"

namespace browser {
namespace {

text::TextArea AreaOf(win::WindowId w) {
  return win::TextAreaOf(win::Slot(w));
}

void OpenOrReopen(std::string_view name) {
  if (doc::Documents().document.documentOpen) {
    doc::ReopenDocumentFile(name);
  } else {
    doc::OpenDocumentFile(name);
  }
}

// The window's view shows the loaded topic from its first line.
void ViewLoadedTopic(text::TextView& v) {
  const doc::Topic& t = doc::Documents().topic;
  v.text = t.text;
  v.textLength = t.textSize;
  v.lineCount = t.lineCount;
  v.cursorLine = 0;
  v.topLine = 1;
  v.cursorRow = 1;
  v.scrollStopLine = 0;
  v.hasContent = true;
}

// The frame, then the topic: text with its highlight, or the picture.
// `restoreHighlight`: the selection is already set (going back).
void DrawTopic(win::WindowId w, bool restoreHighlight) {
  const text::TextArea area = AreaOf(w);
  win::DrawWindowFrame(w);
  switch (doc::Documents().topic.topicKind) {
    case doc::TOPIC_TEXT:
      win::RedrawTextView(w);
      if (restoreHighlight) {
        doc::InvertCurrentLink(area);
      } else {
        doc::HighlightFirstLink(area);
      }
      break;
    case doc::TOPIC_PICTURE:
      doc::ShowPictureTopic(area);
      break;
    default:
      break;  // nothing is displayed
  }
}

void LeaveTopic() {
  doc::FreeTopic();
  doc::ResetLinkState();
  OpenOrReopen(Browser().documentName);
}

}  // namespace

void OpenTopicInWindow(std::string_view name, win::WindowId w, uint16_t position) {
  OpenOrReopen(name);
  doc::LoadTopic(position);
  text::TextView& v = win::Slot(w).view;
  v.cursorHighlight = false;
  ViewLoadedTopic(v);
  DrawTopic(w, false);
}

void FollowLink(win::WindowId w) {
  doc::DocumentState& s = doc::Documents();
  const int16_t k = s.links.currentLink;
  // Links are numbered from 1 and stored from 0: with linkCount 4, k runs from 1 to 4 and reads
  // linkTarget[0] to linkTarget[3].
  if (!Browser().browserActive || k <= 0 || k > s.topic.linkCount) return;
  const uint16_t position = doc::FindTopic(s.topic.linkTarget[k - 1]);
  if (position == 0) return;  // a dead link

  text::TextView& v = win::Slot(w).view;
  doc::HistoryEntry& left = s.history.top();
  left.topLine = v.topLine;
  left.cursorRow = v.cursorRow;
  left.cursorOffset = v.cursorLine;
  left.currentLink = k;
  LeaveTopic();
  doc::LoadTopic(position);
  ViewLoadedTopic(v);
  DrawTopic(w, false);
}

void GoBack(win::WindowId w) {
  doc::DocumentState& s = doc::Documents();
  doc::TopicHistory& h = s.history;
  // The depth counts the current topic too, so at depth 1 there is nothing to go back to.
  if (h.depth - 1 < 1) return;
  --h.depth;
  const doc::HistoryEntry back = h.top();
  LeaveTopic();
  doc::LoadTopic(back.position);
  // From depth 3 the first decrement gives 2, the load pushes the topic again to 3, and this
  // returns to 2.
  --h.depth;  // the entry keeps what it held

  text::TextView& v = win::Slot(w).view;
  ViewLoadedTopic(v);
  v.topLine = back.topLine;
  v.cursorRow = back.cursorRow;
  // The saved offset is kept between 0 and the text's length, whatever was stored.
  v.cursorLine = std::clamp<int32_t>(back.cursorOffset, 0, v.textLength);
  s.links.currentLink = back.currentLink;
  // The rows of a freshly loaded topic assume topLine 1, so a restored topLine of 5 shifts them by
  // -4.
  if (v.topLine != 1) doc::ShiftLinkRows(-(v.topLine - 1));
  DrawTopic(w, true);
}

void RedrawDocumentWindow(win::WindowId w) {
  const BrowserState& b = Browser();
  if (!b.browserActive || w != b.window) return;
  const text::TextArea area = AreaOf(w);
  const doc::DocumentState& s = doc::Documents();
  switch (s.topic.topicKind) {
    case doc::TOPIC_TEXT:
      win::RedrawTextView(w);
      // The redraw took the highlight away with the old pixels.
      if (s.links.linkShown) doc::InvertCurrentLink(area);
      break;
    case doc::TOPIC_PICTURE:
      doc::ShowPictureTopic(area);
      break;
    default:
      break;
  }
}

}  // namespace browser
