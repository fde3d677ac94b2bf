#include "shell/menu_commands.h"

#include <array>

#include "browser/document_browser.h"
#include "platform/clock.h"
#include "platform/graph.h"
#include "platform/hidden_pointer.h"
#include "platform/keyboard.h"
#include "platform/mouse.h"
#include "platform/system.h"
#include "platform/wait_point.h"
#include "shell/calendar.h"
#include "shell/end_of_game.h"
#include "shell/menu_commands_topics.h"
#include "shell/offers_panel.h"
#include "shell/shell_state.h"
#include "windows/input_state.h"
#include "windows/text_window.h"
#include "windows/window_activate.h"
#include "windows/window_frame.h"
#include "windows/window_manager.h"
#include "windows/window_save.h"
#include "windows/window_table.h"
#include "windows/window_titles.h"

namespace shell {

namespace {

// The message lines WIN_DOCUMENT takes its title from, by command.
constexpr int REFERENCE_TITLE = 2;
constexpr int SURVEY_TITLE = 11;
constexpr int NEWS_TITLE = 12;
constexpr unsigned OFFERS_SETTLE_MS = 200;
constexpr const char* WAIT_OFFERS = "offers";

struct MenuCommand;
using CommandRun = void (*)(const MenuCommand&);

struct MenuCommand {
  win::WindowId window;  // 0: none
  // The window whose busy flag it tests and sets, 0 none; closing that
  // window clears the flag.
  win::WindowId busyWindow;
  bool idleWhenOver;  // does nothing once the game is over
  CommandRun run;
  int titleLine;  // WIN_DOCUMENT's title for this command (message line), or 0
};

bool Busy(const MenuCommand& c) {
  return c.busyWindow != 0 && Screen().menuBusy[c.busyWindow];
}

// The opening every command window shares: the window below goes inactive
// and the area under the new one is saved. Returns the window below.
win::WindowId OpenCommandWindow(const MenuCommand& c) {
  pc::HiddenPointer hidden;
  const win::WindowId below = win::CurrentWindow();
  if (win::Windows().stack.depth > 0) {
    win::DrawTitleBar(below, win::INACTIVE_STRIPE_COLOUR);
  }
  if (c.titleLine != 0) win::Slot(c.window).title = win::WindowTitleLine(c.titleLine);
  if (c.busyWindow != 0) Screen().menuBusy[c.busyWindow] = true;
  win::ActivateWindow(c.window);
  uint8_t status = 0;
  win::SaveWindowBackground(c.window, status);
  return below;
}

// The browser on `document` at `topic` (the topic number is its position) in
// the window just opened over `below`; then `below` is current again.
void RunBrowser(win::WindowId below, const char* document, int16_t topic) {
  Game().newsTopic = topic;
  browser::BrowseDocument({document, static_cast<uint16_t>(topic), below,
                           [](uint32_t now) { Game().timeNow = static_cast<int32_t>(now); }});
  win::Pop(win::Windows().stack);
}

void HelpCommand(const MenuCommand& c) {
  const int16_t topic = HelpTopic(Game(), win::CurrentWindow());
  RunBrowser(OpenCommandWindow(c), HELP_DOCUMENT, topic);
}

void ReferenceCommand(const MenuCommand& c) {
  RunBrowser(OpenCommandWindow(c), MAIN_DOCUMENT, MAIN_TOPIC_CONTENTS);
}

void SurveyCommand(const MenuCommand& c) {
  RunBrowser(OpenCommandWindow(c), MAIN_DOCUMENT, MAIN_TOPIC_RULES);
}

void NewsCommand(const MenuCommand& c) {
  game::GameState& g = Game();
  const int16_t start = NewsStartTopic(g);
  const win::WindowId below = OpenCommandWindow(c);
  game::Reseed(GameMarket());
  RunBrowser(below, MAIN_DOCUMENT, NewsTopic(g, start));
  Screen().menuBusy[c.busyWindow] = false;
  FinishNews(g);
}

void ListCommand(const MenuCommand& c) {
  pc::HiddenPointer hidden;
  OpenCommandWindow(c);
  win::DrawWindowFrame(c.window);
  win::RedrawTextView(c.window);
}

void ChartCommand(const MenuCommand& c) {
  pc::HiddenPointer hidden;
  OpenCommandWindow(c);
  win::DrawWindowFrame(c.window);
  win::DrawContent(c.window);
}

bool OnStack(win::WindowId w) {
  const win::WindowStack& stack = win::Windows().stack;
  for (int level = 1; level <= stack.depth; ++level) {
    if (stack.entries[level] == w) return true;
  }
  return false;
}

// The windows over a month close's offers window close, so that its table
// shows again, its title bar lit.
void UncoverWindow(win::WindowId w) {
  pc::HiddenPointer hidden;
  while (win::CurrentWindow() != w) win::CloseWithoutRedraw();
  win::DrawTitleBar(w, win::ACTIVE_STRIPE_COLOUR);
}

// The last close's table until the next click or key; the key is used up,
// a press goes on to the main loop, a quick one too. The month close's own
// offers window is used as it is, uncovered where windows lie over it: a
// second one on the same slot would lose the screen saved under the first.
void OffersCommand(const MenuCommand& c) {
  if (OnStack(c.window)) {
    if (win::CurrentWindow() != c.window) UncoverWindow(c.window);
  } else {
    pc::HiddenPointer hidden;
    OpenCommandWindow(c);
    win::DrawWindowFrame(c.window);
    const pc::Rect r = win::Slot(c.window).rect;
    DrawOffersLayout(r);
    DrawOffersRows(r);
  }
  pc::MouseShowCursor();  // for the wait
  pc::Delay(OFFERS_SETTLE_MS);
  do {
    pc::WaitPoint(WAIT_OFFERS);
    ClockTick();
  } while (!win::NoteInput());
  if (pc::KeyPressed()) pc::ReadWholeKey();
  win::CloseCurrentWindow();
}

// Every window above the board's fixed two closes; then the report, or
// after it the way out.
void EndCommand(const MenuCommand&) {
  const game::GameState& g = Game();
  ScreenFlags& screen = Screen();
  win::WindowStack& stack = win::Windows().stack;
  const bool redrawPending = screen.boardDirty;
  bool closed = false;
  while (stack.depth > 0 && !win::Traits(stack.currentWindow).fixed) {
    win::CloseWithoutRedraw();
    screen.boardDirty = false;
    closed = true;
  }
  if (g.gameOver) {
    pc::RestoreCrtMode();
    pc::Halt(0);
  }
  EndOfGame();
  // Played on: a trading window still showing the month before its close
  // gets its redraw after all.
  if (!g.gameOver && closed && redrawPending) screen.boardDirty = true;
}

// The news command keeps WIN_OFFERS's flag while it runs, though it opens
// WIN_DOCUMENT: a close's offers window cannot open under the news, nor the
// news over the offers window of command 6.
constexpr std::array<MenuCommand, MENU_COMMAND_COUNT> MENU_COMMANDS = {{
    {win::WIN_HELP, win::WIN_HELP, false, HelpCommand, 0},
    {win::WIN_DOCUMENT, win::WIN_DOCUMENT, false, ReferenceCommand, REFERENCE_TITLE},
    {win::WIN_COMPANY_LIST, win::WIN_COMPANY_LIST, false, ListCommand, 0},
    {win::WIN_PRICES_CHART, win::WIN_PRICES_CHART, false, ChartCommand, 0},
    {win::WIN_HOLDINGS_CHART, win::WIN_HOLDINGS_CHART, false, ChartCommand, 0},
    {win::WIN_CAPITAL_CHART, win::WIN_CAPITAL_CHART, false, ChartCommand, 0},
    {win::WIN_OFFERS, 0, true, OffersCommand, 0},
    {win::WIN_DOCUMENT, 0, true, SurveyCommand, SURVEY_TITLE},
    {win::WIN_DOCUMENT, win::WIN_OFFERS, true, NewsCommand, NEWS_TITLE},
    {0, 0, false, EndCommand, 0},
}};

constexpr int BusyWindowCount() {
  int n = 0;
  for (const MenuCommand& c : MENU_COMMANDS) n += c.busyWindow != 0 ? 1 : 0;
  return n;
}
static_assert(BusyWindowCount() == BUSY_FLAG_COUNT);

}  // namespace

void ClearBusyFlagOf(win::WindowId w) {
  if (win::ValidWindow(w)) Screen().menuBusy[w] = false;
}

std::array<bool, BUSY_FLAG_COUNT> BusyFlags() {
  std::array<bool, BUSY_FLAG_COUNT> flags{};
  size_t i = 0;
  for (const MenuCommand& c : MENU_COMMANDS) {
    if (c.busyWindow != 0) flags[i++] = Screen().menuBusy[c.busyWindow];
  }
  return flags;
}

void RunMenuCommand(int menuItem) {
  if (menuItem < 0 || menuItem >= MENU_COMMAND_COUNT) return;
  const MenuCommand& c = MENU_COMMANDS[menuItem];
  if (c.idleWhenOver && Game().gameOver) return;
  if (Busy(c)) return;
  c.run(c);
}

}  // namespace shell
