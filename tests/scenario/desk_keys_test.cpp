// The keys of the order desk as the window manager hears them through the
// program's hooks: the desk claims Enter, Tab, Up and Down before the key map
// while the trading window is current, and nothing else.
#include <gtest/gtest.h>

#include <cstdint>

#include "platform/machine_reset.h"
#include "shell/program_reset.h"
#include "shell/trading.h"
#include "windows/input_state.h"
#include "windows/key_codes.h"
#include "windows/key_input.h"
#include "windows/window_manager.h"

namespace {

TEST(DeskKeys, TheDeskClaimsEnterTabAndTheUpAndDownArrows) {
  pc::ResetMachine();
  shell::ResetProgram();
  win::WindowStack& stack = win::Windows().stack;
  win::Push(stack, win::WIN_QUOTES);
  win::Push(stack, win::WIN_TRADING);
  const uint16_t claimed[] = {win::KEY_ENTER, win::KEY_TAB, win::KEY_UP, win::KEY_DOWN};
  for (const uint16_t code : claimed) {
    EXPECT_TRUE(shell::DeskClaimsKey(code)) << code;
    win::Input() = {};
    win::Input().menuItem = 7;
    win::Input().keyCode = code;
    win::MapKey();
    EXPECT_EQ(win::Input().inputTarget, win::TARGET_WINDOW) << code;
    EXPECT_EQ(win::Input().windowPart, win::PART_INSIDE) << code;
    EXPECT_EQ(win::Input().menuItem, 7) << code;
  }
  // The desk's other keys come to it through the map, which sets menuItem.
  const uint16_t mapped[] = {win::KEY_PGUP, win::KEY_PGDN, win::KEY_SHIFT_TAB,
                             win::KEY_ESC,  win::KEY_LEFT, win::KEY_F1};
  for (const uint16_t code : mapped) EXPECT_FALSE(shell::DeskClaimsKey(code)) << code;
  win::Input().menuItem = 7;
  win::Input().keyCode = win::KEY_PGUP;
  win::MapKey();
  EXPECT_EQ(win::Input().windowPart, win::PART_INSIDE);
  EXPECT_EQ(win::Input().menuItem, win::MENU_NONE);
  // Over the desk, its keys are the other window's.
  win::Push(stack, win::WIN_COMPANY_LIST);
  win::Input().keyCode = win::KEY_TAB;
  win::MapKey();
  EXPECT_EQ(win::Input().inputTarget, win::TARGET_NONE);
  pc::ResetMachine();
  shell::ResetProgram();
}

}  // namespace
