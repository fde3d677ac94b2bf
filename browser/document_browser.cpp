/*
 * Runs the reading loop for one document window: BrowseDocument opens the start topic, then
 * repeats BrowserPass until CloseBrowser clears browserActive. A pass turns one key or mouse press
 * into a window part in the shared win::Input(), and Dispatch acts on that part, so both devices
 * use the same closing, moving and scrolling code. Link keys and Back skip that route and act
 * inside ActOnKey. After a scroll command the link rows and the highlight are brought back in line
 * with the view.
 */
#include "browser/document_browser.h"

#include "browser/browser_keys.h"
#include "browser/browser_state.h"
#include "browser/document_topics.h"
#include "documents/document_state.h"
#include "documents/link_state.h"
#include "documents/text_document.h"
#include "documents/topic.h"
#include "platform/clock.h"
#include "platform/hidden_pointer.h"
#include "platform/keyboard.h"
#include "platform/mouse.h"
#include "platform/wait_point.h"
#include "text/adapter_reset.h"
#include "windows/input_state.h"
#include "windows/key_input.h"
#include "windows/pointer_hit.h"
#include "windows/text_window.h"
#include "windows/window_activate.h"
#include "windows/window_commands.h"
#include "windows/window_frame.h"
#include "windows/window_manager.h"
#include "windows/window_move.h"
#include "windows/window_save.h"
#include "windows/window_table.h"

namespace browser {
namespace {

constexpr const char* WAIT_BROWSER = "browser";

// A key that names no area of the window. The hit test gives it only for a
// left scroll arrow, which document windows do not have.
constexpr win::WindowPart PART_NO_AREA = win::PART_SCROLL_LEFT;

text::TextArea Area(win::WindowId w) {
  return win::TextAreaOf(win::Slot(w));
}

bool TextTopic() {
  return doc::Documents().topic.topicKind == doc::TOPIC_TEXT;
}

void CloseBrowser(win::WindowId returnTo) {
  BrowserState& b = Browser();
  b.browserActive = false;
  doc::Documents().history.depth = 0;
  win::WindowManager& m = win::Windows();
  // Taken before currentWindow is switched to returnTo, since the closing window's slot is still
  // needed at the end.
  const win::WindowId closing = m.stack.currentWindow;
  {
    pc::HiddenPointer hidden;
    win::RestoreWindowBackground(closing);
    win::DeactivateWindow(closing);
    // The stack is popped by the command.
    m.stack.currentWindow = returnTo;
    if (returnTo != 0) {
      if (win::Traits(returnTo).chart) win::DrawContent(returnTo);
      win::DrawTitleBar(returnTo, win::ACTIVE_STRIPE_COLOUR);
    }
  }
  doc::CloseDocumentFile();
  doc::FreeTopic();
  // The view still points at the text of the topic just freed, so it is emptied to keep a later
  // redraw from reading it.
  text::TextView& v = win::Slot(closing).view;
  v.text = nullptr;
  v.textLength = 0;
  v.hasContent = false;
  b.window = 0;
}

// After the view's top line moved by d lines: the link rows follow, and the
// selection stays on screen if any link is.
void FollowScroll(win::WindowId w, int d, bool downward, bool highlightGone) {
  const text::TextArea area = Area(w);
  doc::LinkState& l = doc::Documents().links;
  // A view that moved down 3 lines has d = 3, so the link rows change by -3; moving up gives a
  // negative d and a positive shift.
  doc::ShiftLinkRows(-d);
  // Scrolling down looks for the first link in view, scrolling up for the last; the special result
  // means the present selection is still in view.
  const int16_t k = downward ? doc::FirstVisibleLink(area) : doc::LastVisibleLink(area);
  if (k == doc::CURRENT_LINK_VISIBLE) {
    if (highlightGone || !l.linkShown) doc::InvertCurrentLink(area);
  } else if (k != 0) {
    l.currentLink = k;
    doc::InvertCurrentLink(area);
  } else {
    // currentLink is kept, so the same link can be highlighted again once it scrolls back into
    // view.
    l.linkShown = false;
  }
}

void ScrollStep(win::WindowId w, bool up) {
  const text::TextView& v = win::Slot(w).view;
  // v refers to the live view, so this copy is what lets the move be measured after the command; d
  // is 0 if the view did not move.
  const int before = v.topLine;
  if (up) {
    win::ScrollUpCommand();
  } else {
    win::ScrollDownCommand();
  }
  pc::HiddenPointer hidden;
  const int d = v.topLine - before;
  if (d != 0) FollowScroll(w, d, d > 0, false);
}

void ThumbStep(win::WindowId w) {
  const text::TextView& v = win::Slot(w).view;
  // With the whole text in the window the drag does nothing, and so does this.
  if (v.topLine <= 1 && v.lineCount <= text::VisibleRows(Area(w))) return;
  const int before = v.topLine;
  win::ThumbCommand();
  pc::HiddenPointer hidden;
  const int d = v.topLine - before;
  if (d == 0) {
    // The drag redrew the text, and the highlight with it.
    const text::TextArea area = Area(w);
    if (doc::LastVisibleLink(area) == doc::CURRENT_LINK_VISIBLE) {
      doc::InvertCurrentLink(area);
    } else {
      doc::Documents().links.linkShown = false;
    }
  } else {
    FollowScroll(w, d, d > 0, true);
  }
}

// Finds the link under the pointer by topic kind, with a fresh read of the mouse. The number k
// only tells whether there was a hit; FollowLink takes the link from the shared currentLink.
void ClickInside(win::WindowId w) {
  int x = 0, y = 0, buttons = 0;
  pc::MouseGetState(x, y, buttons);
  pc::HiddenPointer hidden;
  const text::TextArea area = Area(w);
  int16_t k = 0;
  switch (doc::Documents().topic.topicKind) {
    case doc::TOPIC_TEXT:
      k = doc::LinkAtPoint(area, x, y);
      break;
    case doc::TOPIC_PICTURE:
      k = doc::PictureLinkAtPoint(area, x, y);
      break;
    default:
      break;
  }
  if (k != 0) FollowLink(w);
}

// Tab, Shift+Tab, Enter and Alt+F1 act at once; the others name a window part.
void ActOnKey(win::WindowId w, uint16_t keyCode) {
  const std::optional<KeyAction> action = BrowserKeyAction(keyCode, TextTopic());
  // The part stays PART_NO_AREA, set by BrowserPass, so Dispatch does nothing more; the same holds
  // for the link keys and Back below.
  if (!action) return;
  win::WindowPart& part = win::Input().windowPart;
  const text::TextArea area = Area(w);
  switch (*action) {
    case KeyAction::Close:
      part = win::PART_CLOSE;
      break;
    case KeyAction::ScrollUp:
      part = win::PART_SCROLL_UP;
      break;
    case KeyAction::ScrollDown:
      part = win::PART_SCROLL_DOWN;
      break;
    case KeyAction::Move:
      part = win::PART_MOVE;
      break;
    case KeyAction::NextLink: {
      pc::HiddenPointer hidden;
      doc::NextLink(area);
      break;
    }
    case KeyAction::PrevLink: {
      pc::HiddenPointer hidden;
      doc::PrevLink(area);
      break;
    }
    case KeyAction::Follow: {
      pc::HiddenPointer hidden;
      FollowLink(w);
      break;
    }
    case KeyAction::Back: {
      pc::HiddenPointer hidden;
      GoBack(w);
      break;
    }
  }
}

void Dispatch(const BrowseRequest& request, win::WindowId w, bool confirmed) {
  win::InputState& in = win::Input();
  switch (in.windowPart) {
    case win::PART_CLOSE:
      if (confirmed) CloseBrowser(request.returnTo);
      break;
    case win::PART_ZOOM:
      if (confirmed) {
        pc::HiddenPointer hidden;
        GoBack(w);
      }
      break;
    case win::PART_MOVE:
      if (confirmed) {
        win::MoveWindowCommand();
        text::ResetAdapter();
      }
      break;
    case win::PART_SCROLL_UP:
    case win::PART_SCROLL_DOWN:
      // The scroll keys are accepted for picture topics too, so the topic kind is checked here.
      if (confirmed && TextTopic()) ScrollStep(w, in.windowPart == win::PART_SCROLL_UP);
      break;
    case win::PART_VTHUMB:
      if (confirmed && TextTopic()) ThumbStep(w);
      break;
    case win::PART_INSIDE:
      // Unlike the frame parts, a press inside is not tested for confirmed, so either button
      // follows a link.
      ClickInside(w);
      break;
    case win::PART_NONE: {
      const pc::Rect& r = win::Slot(w).rect;
      const int x = in.pointerX, y = in.pointerY;
      // Points on the border count as outside: with x1 = 100 and x2 = 300, x = 100 or 300 closes
      // the window, while 101 to 299 leaves the decision to y.
      if (x <= r.x1 || x >= r.x2 || y <= r.y1 || y >= r.y2) CloseBrowser(request.returnTo);
      break;
    }
    default:
      break;
  }
}

// One pass: at most one input, from the mouse or the keyboard.
void BrowserPass(const BrowseRequest& request) {
  pc::WaitPoint(WAIT_BROWSER);
  win::InputState& in = win::Input();
  const uint32_t now = pc::TimeOfDayHundredths();
  if (request.passTime) request.passTime(now);
  int x = 0, y = 0, buttons = 0;
  if (in.mousePresent) pc::MouseGetState(x, y, buttons);
  const bool pressed = in.mousePresent && (buttons & (pc::MOUSE_LEFT_DOWN | pc::MOUSE_RIGHT_DOWN));
  const bool keyWaiting = pc::KeyPressed();
  if (!pressed && !keyWaiting) return;

  const win::WindowId w = win::CurrentWindow();
  // A waiting key wins over a pressed button, so a pass never handles both.
  if (in.mousePresent && !keyWaiting) {
    in.pointerX = static_cast<uint16_t>(x);
    in.pointerY = static_cast<uint16_t>(y);
    in.windowPart = win::HitWindowPart(w, x, y);
    in.keyRead = false;
  } else {
    in.windowPart = PART_NO_AREA;
    win::ReadKeyCode();
    in.keyRead = true;
    ActOnKey(w, in.keyCode);
  }
  // A key always counts as confirmed; a press needs the left button, so a right press on the close
  // box does nothing.
  const bool confirmed = in.keyRead || (in.mousePresent && (buttons & pc::MOUSE_LEFT_DOWN));
  Dispatch(request, w, confirmed);
}

}  // namespace

void BrowseDocument(const BrowseRequest& request) {
  BrowserState& b = Browser();
  {
    // Shown for the reader, whatever the command that opened the window left.
    pc::HiddenPointer hidden(pc::POINTER_SHOWN);
    doc::ResetLinkState();
    doc::Documents().history.depth = 0;
    b.documentName = request.document;
    b.window = win::CurrentWindow();
    OpenTopicInWindow(b.documentName, b.window, request.position);
  }
  // Set only after the first topic is drawn: until then FollowLink and RedrawDocumentWindow return
  // at once.
  b.browserActive = true;
  while (b.browserActive) BrowserPass(request);
}

}  // namespace browser
