/*
 * Runs the modal loop in which a topic is read, scrolled and left by its links. BrowseDocument
 * opens the first topic and repeats BrowserPass until CloseBrowser clears browserActive. A pass
 * turns one mouse press or key into a window part, and Dispatch acts on that part; the link keys
 * act earlier, in ActOnKey, and leave a part that Dispatch ignores. After a scroll, FollowScroll
 * brings the link rows and the highlight back in step with the view's top line.
 */
#include "shell/document_browser.h"

#include <array>

#include "documents/document_state.h"
#include "documents/link_state.h"
#include "platform/clock.h"
#include "platform/keyboard.h"
#include "platform/mouse.h"
#include "platform/wait_point.h"
#include "shell/hidden_pointer.h"
#include "shell/shell_state.h"
#include "text/adapter_reset.h"
#include "windows/input_state.h"
#include "windows/key_codes.h"
#include "windows/key_input.h"
#include "windows/pointer_hit.h"
#include "windows/text_window.h"
#include "windows/window_activate.h"
#include "windows/window_commands.h"
#include "windows/window_frame.h"
#include "windows/window_manager.h"
#include "windows/window_move.h"
#include "windows/window_save.h"

namespace shell {
namespace {

constexpr const char* WAIT_BROWSER = "browser";

// What a key does in the browser.
enum class KeyAction : uint8_t {
  Close,
  NextLink,
  PrevLink,
  Follow,
  Back,
  ScrollUp,
  ScrollDown,
  Move
};

// Whether the key acts with Scroll Lock on, off, or either way.
enum class Lock : uint8_t { Any, Off, On };
using enum Lock;

struct BrowserKey {
  bool extended;
  uint8_t code;  // the character, or the extended key's scan code
  Lock scrollLock;
  // When set, the key is ignored unless the topic is text.
  bool textTopicOnly;
  KeyAction action;
};

constexpr uint8_t SCAN_SHIFT_TAB = 15, SCAN_ALT_F1 = 104;
constexpr uint8_t SCAN_UP = 72, SCAN_LEFT = 75, SCAN_RIGHT = 77, SCAN_DOWN = 80;

// Up and Down have two rows each, told apart by Scroll Lock: off scrolls the text, on moves the
// window. Left and Right act only with it on.
constexpr std::array<BrowserKey, 11> BROWSER_KEYS = {{
    {false, win::KEY_ESC, Any, false, KeyAction::Close},
    {false, win::KEY_TAB, Any, true, KeyAction::NextLink},
    {true, SCAN_SHIFT_TAB, Any, true, KeyAction::PrevLink},
    {false, win::KEY_ENTER, Any, true, KeyAction::Follow},
    {true, SCAN_ALT_F1, Any, false, KeyAction::Back},
    {true, SCAN_UP, Off, false, KeyAction::ScrollUp},
    {true, SCAN_DOWN, Off, false, KeyAction::ScrollDown},
    {true, SCAN_UP, On, false, KeyAction::Move},
    {true, SCAN_DOWN, On, false, KeyAction::Move},
    {true, SCAN_LEFT, On, false, KeyAction::Move},
    {true, SCAN_RIGHT, On, false, KeyAction::Move},
}};

// A key that names no area of the window. The hit test gives it only for a
// left scroll arrow, which document windows do not have.
constexpr win::WindowPart PART_NO_AREA = win::PART_SCROLL_LEFT;

// Key codes carry their modifier in the thousands (see ReadKeyCode): an
// extended key is 1000..5999, and 4000 + scan code means Scroll Lock was on.
constexpr uint16_t THOUSAND = 1000;
constexpr uint16_t SCROLL_LOCK_EXTENDED = 4;

// Code 4072 is extended, has Scroll Lock on and scan code 72, so it fits the Up row for Move; 1072
// fits the Up row for ScrollUp. A plain character lies below 1000 and so does not count as
// extended.
bool Matches(const BrowserKey& k, uint16_t keyCode) {
  const int thousands = keyCode / THOUSAND;
  const bool extended = thousands >= 1 && thousands <= 5;
  const bool lock = extended && thousands == SCROLL_LOCK_EXTENDED;
  if (k.extended != extended || k.code != keyCode % THOUSAND) return false;
  return k.scrollLock == Any || (k.scrollLock == On) == lock;
}

const BrowserKey* FindKey(uint16_t keyCode) {
  for (const BrowserKey& k : BROWSER_KEYS) {
    if (Matches(k, keyCode)) return &k;
  }
  return nullptr;
}

text::TextArea Area(win::WindowId w) {
  return win::TextAreaOf(win::Slot(w));
}

bool TextTopic() {
  return doc::Documents().topic.topicKind == doc::TOPIC_TEXT;
}

void CloseBrowser() {
  BrowserState& b = Browser();
  // Ends the loop after the current pass; the rest of the closing still runs here.
  b.browserActive = false;
  doc::Documents().history.depth = 0;
  pc::MouseHideCursor();
  win::WindowManager& m = win::Windows();
  // Kept apart because currentWindow is about to change, while the closing window's view is still
  // to be emptied.
  const win::WindowId closing = m.stack.currentWindow;
  win::RestoreWindowBackground(closing);
  win::DeactivateWindow(closing);
  // The stack is popped by the menu command.
  const win::WindowId previous = PreviousWindow();
  m.stack.currentWindow = previous;
  if (previous != 0) {
    if (win::IsChartWindow(previous)) win::DrawContent(previous);
    win::DrawTitleBar(previous, win::ACTIVE_STRIPE_COLOUR);
  }
  pc::MouseShowCursor();
  doc::CloseDocumentFile();
  doc::FreeTopic();
  text::TextView& v = win::Slot(closing).view;
  // The view was showing the text of the topic just freed, so it must let go of it too.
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
  // Link rows are relative to the top of the view: when the top line goes from 1 to 4, d is 3 and
  // a link on row 10 moves to row 7.
  doc::ShiftLinkRows(-d);
  // Scrolling down loses a selection off the top, so the first visible link is nearest to it;
  // scrolling up, the last one is.
  const int16_t k = downward ? doc::FirstVisibleLink(area) : doc::LastVisibleLink(area);
  if (k == doc::CURRENT_LINK_VISIBLE) {
    // Inverting twice gives back the plain pixels, so a highlight still on the screen is left
    // alone.
    if (highlightGone || !l.linkShown) doc::InvertCurrentLink(area);
  } else if (k != 0) {
    l.currentLink = k;
    doc::InvertCurrentLink(area);
  } else {
    l.linkShown = false;
  }
}

void ScrollStep(win::WindowId w, bool up) {
  const text::TextView& v = win::Slot(w).view;
  // v refers to the live view, so the old line is kept here to measure how far the command moved
  // it.
  const int before = v.topLine;
  if (up) {
    win::ScrollUpCommand();
  } else {
    win::ScrollDownCommand();
  }
  HiddenPointer hidden;
  const int d = v.topLine - before;
  // When the view could not move, the link rows and the highlight are left as they are.
  if (d != 0) FollowScroll(w, d, d > 0, false);
}

void ThumbStep(win::WindowId w) {
  const text::TextView& v = win::Slot(w).view;
  // With the whole text in the window the drag does nothing, and so does this.
  if (v.topLine <= 1 && v.lineCount <= text::VisibleRows(Area(w))) return;
  const int before = v.topLine;
  win::ThumbCommand();
  HiddenPointer hidden;
  const int d = v.topLine - before;
  if (d == 0) {
    // The drag redrew the text, and the highlight with it.
    const text::TextArea area = Area(w);
    // Asks only whether the selected link is on screen; if it is not, no other link is selected in
    // its place.
    if (doc::LastVisibleLink(area) == doc::CURRENT_LINK_VISIBLE) {
      doc::InvertCurrentLink(area);
    } else {
      doc::Documents().links.linkShown = false;
    }
  } else {
    FollowScroll(w, d, d > 0, true);
  }
}

void ClickInside(win::WindowId w) {
  int x = 0, y = 0, buttons = 0;
  pc::MouseGetState(x, y, buttons);
  HiddenPointer hidden;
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
  // k only says that a link was hit. FollowLink goes by links.currentLink, so it relies on the hit
  // test having selected that link.
  if (k != 0) FollowLink(w);
}

// Tab, Shift+Tab, Enter and Alt+F1 act at once; the others name a window part.
void ActOnKey(win::WindowId w, uint16_t keyCode) {
  const BrowserKey* key = FindKey(keyCode);
  // windowPart then keeps PART_NO_AREA, which Dispatch ignores.
  if (key == nullptr || (key->textTopicOnly && !TextTopic())) return;
  // A reference into the shared input state: what is stored here is what Dispatch switches on
  // next.
  win::WindowPart& part = win::Input().windowPart;
  const text::TextArea area = Area(w);
  switch (key->action) {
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
      HiddenPointer hidden;
      doc::NextLink(area);
      break;
    }
    case KeyAction::PrevLink: {
      HiddenPointer hidden;
      doc::PrevLink(area);
      break;
    }
    case KeyAction::Follow: {
      HiddenPointer hidden;
      FollowLink(w);
      break;
    }
    case KeyAction::Back: {
      HiddenPointer hidden;
      GoBack(w);
      break;
    }
  }
}

void Dispatch(win::WindowId w, bool confirmed) {
  win::InputState& in = win::Input();
  switch (in.windowPart) {
    case win::PART_CLOSE:
      if (confirmed) CloseBrowser();
      break;
    case win::PART_ZOOM:
      if (confirmed) {
        HiddenPointer hidden;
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
      if (confirmed && TextTopic()) ScrollStep(w, in.windowPart == win::PART_SCROLL_UP);
      break;
    case win::PART_VTHUMB:
      if (confirmed && TextTopic()) ThumbStep(w);
      break;
    case win::PART_INSIDE:
      // Not tied to confirmed, so a right press can follow a link too.
      ClickInside(w);
      break;
    case win::PART_NONE: {
      const pc::Rect& r = win::Slot(w).rect;
      const int x = in.pointerX, y = in.pointerY;
      // For a press that hit no part, the border counts as outside: with x1 = 100, x = 100 closes
      // the browser, while x = 101 is past the left edge and does not.
      if (x <= r.x1 || x >= r.x2 || y <= r.y1 || y >= r.y2) CloseBrowser();
      break;
    }
    default:
      break;
  }
}

// One pass: at most one input, from the mouse or the keyboard.
void BrowserPass() {
  pc::WaitPoint(WAIT_BROWSER);
  win::InputState& in = win::Input();
  Game().timeNow = static_cast<int32_t>(pc::TimeOfDayHundredths());
  int x = 0, y = 0, buttons = 0;
  if (in.mousePresent) pc::MouseGetState(x, y, buttons);
  const bool pressed = in.mousePresent && (buttons & (pc::MOUSE_LEFT_DOWN | pc::MOUSE_RIGHT_DOWN));
  const bool keyWaiting = pc::KeyPressed();
  if (!pressed && !keyWaiting) return;

  const win::WindowId w = win::CurrentWindow();
  // A waiting key goes before a mouse press. The other branch is reached only with a key waiting,
  // since without a mouse pressed is false.
  if (in.mousePresent && !keyWaiting) {
    in.pointerX = static_cast<uint16_t>(x);
    in.pointerY = static_cast<uint16_t>(y);
    in.windowPart = win::HitWindowPart(w, x, y);
    in.keyRead = false;
  } else {
    // Replaces the part left by an earlier mouse press, which Dispatch would otherwise carry out
    // again.
    in.windowPart = PART_NO_AREA;
    win::ReadKeyCode();
    in.keyRead = true;
    ActOnKey(w, in.keyCode);
  }
  // A key counts as confirmed; a right press alone does not.
  const bool confirmed = in.keyRead || (in.mousePresent && (buttons & pc::MOUSE_LEFT_DOWN));
  Dispatch(w, confirmed);
}

}  // namespace

BrowserState& Browser() {
  static BrowserState state;
  return state;
}

void ResetBrowser() {
  Browser() = BrowserState{};
}

void BrowseDocument(uint16_t position) {
  BrowserState& b = Browser();
  pc::MouseHideCursor();
  doc::ResetLinkState();
  doc::Documents().history.depth = 0;
  b.window = win::CurrentWindow();
  OpenTopicInWindow(b.documentName, b.window, position);
  pc::MouseShowCursor();
  // Set after the first drawing; until then FollowLink and RedrawDocumentWindow do nothing.
  b.browserActive = true;
  while (b.browserActive) BrowserPass();
  pc::MouseShowCursor();
}

}  // namespace shell
