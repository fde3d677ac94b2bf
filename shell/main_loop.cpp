#include "shell/main_loop.h"

#include <utility>

#include "game/market_step.h"
#include "platform/clock.h"
#include "platform/hidden_pointer.h"
#include "platform/keyboard.h"
#include "platform/mouse.h"
#include "platform/wait_point.h"
#include "shell/calendar.h"
#include "shell/menu_commands.h"
#include "shell/shell_state.h"
#include "shell/start_up.h"
#include "shell/trade_hit_rects.h"
#include "shell/trading.h"
#include "shell/trading_panel.h"
#include "windows/input_state.h"
#include "windows/key_input.h"
#include "windows/list_pick.h"
#include "windows/pointer_hit.h"
#include "windows/window_activate.h"
#include "windows/window_commands.h"
#include "windows/window_manager.h"
#include "windows/window_move.h"
#include "windows/window_table.h"

namespace shell {

namespace {

// Menu items 0..9 are commands; 9 ends the game.
constexpr uint8_t MENU_END_OF_GAME = 9;

// The main loop's wait point, by the state of the game.
constexpr const char* WAIT_MAIN = "main";
constexpr const char* WAIT_REPORT = "report";

// After the 50th close every input event leads to the end-of-game report.
void ForceEndOfGame() {
  game::GameState& g = Game();
  if (g.month != game::GAME_LENGTH || g.gameOver) return;
  if (win::CurrentWindow() == win::WIN_OFFERS) win::CloseWithoutRedraw();
  Screen().boardDirty = false;
  win::Input().menuItem = MENU_END_OF_GAME;
  win::Input().inputTarget = win::TARGET_MENU;
}

void DispatchWindowPart(bool mouseInput) {
  win::InputState& in = win::Input();
  const win::WindowId current = win::CurrentWindow();
  if (current == 0) return;
  if (mouseInput) in.windowPart = win::HitWindowPart(current, in.pointerX, in.pointerY);
  const win::WindowTraits& traits = win::Traits(current);
  switch (in.windowPart) {
    case win::PART_CLOSE:
      if (!traits.fixed) win::CloseWindowCommand();
      break;
    case win::PART_MOVE:
      win::MoveWindowCommand();
      break;
    case win::PART_SCROLL_UP:
      win::ScrollUpCommand();
      break;
    case win::PART_SCROLL_DOWN:
      win::ScrollDownCommand();
      break;
    case win::PART_INSIDE:
      if (traits.picksLines) {
        win::ListPickCommand(static_cast<uint32_t>(Game().timeNow));
      } else if (traits.ownsInput && !Game().gameOver) {
        // The one window that owns its input is the order desk's.
        HandleTradingInput(win::Slot(current).rect);
      }
      break;
    case win::PART_ZOOM:
    case win::PART_SHIFT_ARROW:
    case win::PART_SCROLL_LEFT:
    case win::PART_SCROLL_RIGHT:
    case win::PART_VTHUMB:
    case win::PART_HTHUMB:
    case win::PART_NONE:
      break;
  }
}

void InputPass() {
  win::InputState& in = win::Input();
  pc::HiddenPointer hidden(pc::POINTER_SHOWN);  // shown again for the next poll
  Game().timeNow = static_cast<int32_t>(pc::TimeOfDayHundredths());
  // The tick turns the year on the first pass without input after the
  // December close; where every pass since has had input (a button held,
  // keys typed ahead) it turns here, before anything reads the month.
  TurnYearIfDue();
  game::MarketStep(Game(), GameMarket());

  // A press kept from a wait for a second click is this pass's, whatever
  // input the pass takes.
  const bool pressPending = std::exchange(in.pressPending, false);
  if (in.mousePresent && !pc::KeyPressed()) {
    int x = 0, y = 0, buttons = 0;
    pc::MouseGetState(x, y, buttons);
    if (pressPending && (buttons & pc::MOUSE_LEFT_DOWN) == 0) {
      x = in.pressX;
      y = in.pressY;
    }
    in.pointerX = static_cast<uint16_t>(x);
    in.pointerY = static_cast<uint16_t>(y);
    in.inputTarget = win::ClassifyPointer(x, y);
  }
  win::ReadKeyCode();
  if (in.keyRead) win::MapKey();

  ForceEndOfGame();

  const bool mouseInput = in.mousePresent && !in.keyRead;
  switch (in.inputTarget) {
    case win::TARGET_MENU:
      if (mouseInput) win::HitMenuButton(in.pointerX, in.pointerY);
      if (in.menuItem <= MENU_END_OF_GAME) RunMenuCommand(in.menuItem);
      break;
    case win::TARGET_WINDOW:
      DispatchWindowPart(mouseInput);
      break;
    case win::TARGET_NONE:
    case win::TARGET_IDLE:
      break;
  }

  in.keyRead = false;
  in.inputTarget = win::TARGET_IDLE;
}

// Input that came after the pass's first poll dismisses the offers window of
// a month close; a key is used up by it, a press goes on as input. Input
// arrives only at the wait point at the top of a pass, where the first poll
// sees it, so this finds none.
void DismissOffers() {
  if (!win::NoteInput()) return;
  win::CloseCurrentWindow();
  if (pc::KeyPressed()) pc::ReadWholeKey();
}

void IdlePass() {
  ClockTick();
  ScreenFlags& screen = Screen();
  if (win::CurrentWindow() == win::WIN_TRADING && screen.boardDirty) {
    screen.boardDirty = false;
    pc::HiddenPointer hidden;
    const pc::Rect r = win::Slot(win::WIN_TRADING).rect;
    RedrawTradingWindow(r);
    FillTradeHitRects(r);
    if (!Game().gameOver) ToggleCellHighlight();
  }
  if (win::CurrentWindow() == win::WIN_OFFERS) DismissOffers();
}

}  // namespace

void MainLoopPass() {
  pc::WaitPoint(Game().gameOver ? WAIT_REPORT : WAIT_MAIN);
  if (win::InputWaiting() || win::Input().pressPending) {
    InputPass();
  } else {
    IdlePass();
  }
}

void RunProgram() {
  StartUp();
  for (;;) MainLoopPass();
}

}  // namespace shell
