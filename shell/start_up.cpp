/*
 * Takes the program from a cleared state to a playable board. StartUp sets up the game record and
 * the hooks before any graphics, shows the title until a key comes, and may then end the run in
 * favour of an unfinished game. Otherwise it replaces the title with the exchange picture, starts
 * the market and calendar, and draws the two permanent windows.
 */
#include "shell/start_up.h"

#include "game/new_game.h"
#include "platform/graph.h"
#include "platform/hidden_pointer.h"
#include "platform/keyboard.h"
#include "platform/mouse.h"
#include "platform/system.h"
#include "resources/graphics_startup.h"
#include "resources/palettes.h"
#include "resources/picture.h"
#include "resources/stroked_font.h"
#include "resources/upper_glyphs.h"
#include "shell/calendar.h"
#include "shell/data_check.h"
#include "shell/quotes_panel.h"
#include "shell/resume_question.h"
#include "shell/shell_state.h"
#include "shell/trade_hit_rects.h"
#include "shell/trading_panel.h"
#include "shell/window_hooks.h"
#include "text/bitmap_font.h"
#include "windows/input_state.h"
#include "windows/window_activate.h"
#include "windows/window_frame.h"
#include "windows/window_manager.h"
#include "windows/window_table.h"

namespace shell {

namespace {

constexpr char TITLE_PICTURE[] = "birdga.pic";
constexpr const char* WAIT_TITLE = "title";

void ShowTitle() {
  uint8_t status = 0;
  pc::SetActivePage(1);
  pc::SetVisualPage(0);
  res::LoadPicture(TITLE_PICTURE, 0, status);
  // The status is checked at once, because the second load reuses the variable.
  RequirePicture(TITLE_PICTURE, status);
  res::SetGamePalette();
  pc::SetActivePage(0);
  res::LoadPicture(EXCHANGE_PICTURE, 1, status);
  RequirePicture(EXCHANGE_PICTURE, status);
}

// The exchange picture replaces the title; page 1 keeps its clean copy.
void ShowExchange() {
  uint8_t status = 0;
  pc::SetActivePage(1);
  res::LoadPicture(EXCHANGE_PICTURE, 0, status);
  RequirePicture(EXCHANGE_PICTURE, status);
  pc::SetActivePage(0);
}

// The two permanent windows, with no background saved under them; then the
// pointer shows for the first time.
void OpenBoard() {
  pc::HiddenPointer hidden(pc::POINTER_SHOWN);
  win::ActivateWindow(win::WIN_QUOTES);
  win::DrawWindowFrame(win::WIN_QUOTES);
  DrawQuotesPanel();
  // The quotes' title bar gets the inactive stripe because the trading window is activated next
  // and stays the current one.
  win::DrawTitleBar(win::WIN_QUOTES, win::INACTIVE_STRIPE_COLOUR);
  win::ActivateWindow(win::WIN_TRADING);
  win::DrawWindowFrame(win::WIN_TRADING);
  const pc::Rect r = win::Slot(win::WIN_TRADING).rect;
  DrawTradingLayout(r);
  DrawTradingRows(r);
  FillTradeHitRects(r);
  // Inverting comes last, over the finished rows. From here on the current cell stays inverted,
  // and MoveCursor relies on that when it toggles.
  ToggleCellHighlight();
}

}  // namespace

void StartUp(const StartOptions& options) {
  ResetShell();
  InstallWindowHooks();
  win::ResetInput();
  win::Input().mousePresent = pc::MouseReset() == pc::MOUSE_PRESENT;

  game::NewGame(Game(), GameMarket());

  // The glyphs first: a message of the check shows its Cyrillic on the text
  // screen with them.
  res::InstallUpperGlyphs();
  CheckTitleFiles();
  res::StartGraphics();
  res::SetFirstPalette();
  ShowTitle();

  pc::ReadWholeKey(WAIT_TITLE);
  // Checked only after the key, since some data files may still be loading while the title shows.
  CheckGameFiles();
  // Both callbacks may be empty: without askResume no question is put, and without resumeAnswered
  // a yes still halts.
  if (options.askResume && options.askResume()) {
    const bool yes = AskResume();
    if (options.resumeAnswered) options.resumeAnswered(yes);
    if (yes) pc::Halt(0);
  }

  win::ClearWindowSlots(win::WIN_FIRST, win::WIN_LAST);
  res::LoadStrokedFont();
  ShowExchange();

  game::StartMarket(Game(), GameMarket());
  StartCalendar();
  win::SetUpWindowTable();
  text::FontLoad(text::FONT_FILE_NAME);

  OpenBoard();

  win::InputState& in = win::Input();
  in.inputTarget = win::TARGET_IDLE;
  in.windowPart = win::PART_NONE;
  in.menuItem = win::MENU_NONE;
  in.listPickAction = win::LIST_NOTHING;
  in.keyRead = false;
}

}  // namespace shell
