/*
 * Follows a key from the keyboard buffer to its meaning in two steps that share the Input()
 * record. ReadKeyCode turns character, scan code and modifiers into one number, and MapKey turns
 * that number into a target, menu item, window part and list action. The map tests set the code by
 * hand, so they do not depend on the first step.
 */
#include "tests/windows/window_test_support.h"
#include "windows/key_codes.h"
#include "windows/key_input.h"
#include "windows/window_activate.h"

namespace {

using namespace win;

class KeyDispatchTest : public wintest::WindowTest {};

TEST_F(KeyDispatchTest, KeyCodesByModifier) {
  // A key with no character gives its scan code plus 5000, or 1000 with left Shift, 2000 Ctrl,
  // 3000 Alt and 4000 Scroll Lock. A character stands as it is, or gets 6000, 7000 or 9000 for
  // left Shift, Ctrl and Scroll Lock: 'A' is 65, hence 6065. With several held, Alt beats Ctrl and
  // Ctrl beats Shift, while for a character Scroll Lock beats them all.
  struct Case {
    uint8_t character, scan, shiftKeys;
    bool scrollLock;
    uint16_t code;
  } cases[] = {
      {0, 59, 0, false, 5059},                     // F1
      {0, 72, 0, false, 5072},                     // Up
      {0, 15, pc::KBD_LEFT_SHIFT, false, 1015},    // left Shift + Tab
      {13, 28, 0, false, 13},                      // Enter
      {13, 28, 0, true, 9013},                     // Scroll Lock + Enter
      {0, 72, 0, true, 4072},                      // Scroll Lock + Up
      {0, 15, pc::KBD_RIGHT_SHIFT, false, 5015},   // right Shift is not looked at
      {'A', 30, pc::KBD_LEFT_SHIFT, false, 6065},  // a shifted character
      {'x', 45, pc::KBD_CTRL, false, 7120},        // Ctrl
      {0, 104, pc::KBD_ALT, false, 3104},          // Alt + F1
      {0, 72, pc::KBD_CTRL, false, 2072},          // Ctrl + Up
      {'a', 30, pc::KBD_ALT | pc::KBD_CTRL | pc::KBD_LEFT_SHIFT, true, 9097},
      {0, 72, pc::KBD_ALT | pc::KBD_CTRL | pc::KBD_LEFT_SHIFT, false, 3072},
      {0, 72, pc::KBD_CTRL | pc::KBD_LEFT_SHIFT, false, 2072},
      {0x8E, 0, 0, false, 0x8E},  // a Cyrillic letter
  };
  for (const Case& c : cases) {
    pc::ClearKeyboard();
    pc::SetKbdFlags(c.scrollLock ? pc::KBD_SCROLL_LOCK : 0);
    pc::PushKey(c.character, c.scan, c.shiftKeys);
    ReadKeyCode();
    EXPECT_TRUE(Input().keyRead);
    EXPECT_EQ(Input().keyCode, c.code) << int(c.character) << "/" << int(c.scan);
    EXPECT_TRUE(pc::KeyBufferEmpty()) << "both bytes of an extended key are read";
    EXPECT_FALSE(pc::KeyPressed());
  }
  // With the buffer empty, the code of the last case must not linger.
  ReadKeyCode();
  EXPECT_FALSE(Input().keyRead);
  EXPECT_EQ(Input().keyCode, 0);
}

// One row of the key map: the code and the four values MapKey should leave in Input().
struct Mapped {
  uint16_t code;
  uint8_t target, menuItem, part, listPick;
};

// The key map's numbers, which the state dumps show.
template <typename Value>
int Number(Value v) {
  return static_cast<int>(v);
}

TEST_F(KeyDispatchTest, KeyMap) {
  std::vector<Mapped> cases = {
      {0, 4, 10, 11, 2},    {9, 1, 10, 11, 2},    {13, 0, 10, 10, 1},   {27, 0, 10, 0, 2},
      {5072, 0, 10, 4, 2},  {5075, 0, 10, 6, 2},  {5077, 0, 10, 7, 2},  {5080, 0, 10, 5, 2},
      {1072, 0, 10, 3, 2},  {1075, 0, 10, 3, 2},  {1077, 0, 10, 3, 2},  {1080, 0, 10, 3, 2},
      {4072, 0, 10, 2, 2},  {4075, 0, 10, 2, 2},  {4077, 0, 10, 2, 2},  {4080, 0, 10, 2, 2},
      {5073, 0, 10, 10, 2}, {5081, 0, 10, 10, 2}, {1015, 0, 10, 10, 2},
  };
  // F1 to F10 have the codes 5059 to 5068 and choose menu items 0 to 9; the other rows carry 10.
  for (uint8_t i = 0; i < 10; ++i) cases.push_back({uint16_t(5059 + i), 2, i, 11, 2});
  ASSERT_EQ(cases.size(), 29u);
  for (const Mapped& c : cases) {
    // Cleared, so that nothing from the previous row can pass for a result.
    Input() = {};
    Input().keyCode = c.code;
    MapKey();
    EXPECT_EQ(Number(Input().inputTarget), c.target) << c.code;
    EXPECT_EQ(Input().menuItem, c.menuItem) << c.code;
    EXPECT_EQ(Number(Input().windowPart), c.part) << c.code;
    EXPECT_EQ(Number(Input().listPickAction), c.listPick) << c.code;
  }
  // Outside the map: idle, nothing else changes. Scroll Lock + Enter is one.
  for (uint16_t code : {uint16_t(9013), uint16_t(5015), uint16_t('a'), uint16_t(3104)}) {
    Input().inputTarget = TARGET_MENU;
    Input().menuItem = 3;
    Input().windowPart = WindowPart{5};
    Input().listPickAction = ListPickAction{0};
    Input().keyCode = code;
    MapKey();
    EXPECT_EQ(Input().inputTarget, TARGET_IDLE) << code;
    EXPECT_EQ(Input().menuItem, 3);
    EXPECT_EQ(Number(Input().windowPart), 5);
    EXPECT_EQ(Number(Input().listPickAction), 0);
  }
}

// The window that owns its input takes the keys its owner claims (the order
// desk: Enter, Tab, Up and Down), and only while it is current.
TEST_F(KeyDispatchTest, TradingWindowKeepsEnterTabAndArrows) {
  SetUpTable();
  Windows().hooks.ownsKey = [](uint16_t code) {
    return code == KEY_ENTER || code == KEY_TAB || code == KEY_UP || code == KEY_DOWN;
  };
  // The hook would claim Tab, but it has no say while another window is current.
  ActivateWindow(WIN_QUOTES);
  Input().keyCode = KEY_TAB;
  MapKey();
  EXPECT_EQ(Input().inputTarget, TARGET_NONE) << "WIN_QUOTES owns no input";
  ActivateWindow(WIN_TRADING);
  // Claimed keys go to target 0 and part 10 and leave the menu item at 7; among them only Enter
  // has list action 1. Esc and F1 are not claimed and map as usual.
  const Mapped cases[] = {{13, 0, 7, 10, 1},   {9, 0, 7, 10, 2},  {5072, 0, 7, 10, 2},
                          {5080, 0, 7, 10, 2}, {27, 0, 10, 0, 2}, {5059, 2, 0, 11, 2}};
  for (const Mapped& c : cases) {
    // A mark that no row here maps to, so a 7 afterwards means the field was not written.
    Input().menuItem = 7;
    Input().listPickAction = ListPickAction{0};
    Input().keyCode = c.code;
    MapKey();
    EXPECT_EQ(Number(Input().inputTarget), c.target) << c.code;
    EXPECT_EQ(Input().menuItem, c.menuItem) << c.code;
    EXPECT_EQ(Number(Input().windowPart), c.part) << c.code;
    EXPECT_EQ(Number(Input().listPickAction), c.listPick) << c.code;
  }
}

}  // namespace
