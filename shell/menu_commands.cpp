#include "shell/menu_commands.h"

#include <array>
#include <utility>

#include "platform/clock.h"
#include "platform/graph.h"
#include "platform/keyboard.h"
#include "platform/mouse.h"
#include "platform/system.h"
#include "platform/wait_point.h"
#include "shell/calendar.h"
#include "shell/document_browser.h"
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
#include "windows/window_titles.h"

namespace shell {

namespace {

constexpr int NO_FLAG = -1;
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
  int busyFlag;          // GameState::menuBusy entry tested and set, or NO_FLAG
  bool idleWhenOver;     // does nothing once the game is over
  CommandRun run;
  int titleLine;  // WIN_DOCUMENT's title for this command (message line), or 0
};

bool Busy(const MenuCommand& c) {
  return c.busyFlag != NO_FLAG && Game().menuBusy[c.busyFlag];
}

// The opening every command window shares: the window below goes inactive
// and the area under the new one is saved. The pointer stays hidden.
void OpenCommandWindow(const MenuCommand& c) {
  pc::MouseHideCursor();
  const win::WindowId current = win::CurrentWindow();
  if (win::Windows().stack.depth > 0) {
    win::DrawTitleBar(current, win::INACTIVE_STRIPE_COLOUR);
  }
  PreviousWindow() = current;
  if (c.titleLine != 0) win::Slot(c.window).title = win::WindowTitleLine(c.titleLine);
  if (c.busyFlag != NO_FLAG) Game().menuBusy[c.busyFlag] = true;
  win::ActivateWindow(c.window);
  uint8_t status = 0;
  win::SaveWindowBackground(c.window, status);
}

// The browser on `document` at `topic` (the topic number is its position),
// then the window below it current again.
void RunBrowser(const char* document, int16_t topic) {
  Game().newsTopic = topic;
  Browser().documentName = document;
  BrowseDocument(static_cast<uint16_t>(topic));
  win::Pop(win::Windows().stack);
  pc::MouseShowCursor();
}

void HelpCommand(const MenuCommand& c) {
  const int16_t topic = HelpTopic(Game(), win::CurrentWindow());
  OpenCommandWindow(c);
  RunBrowser(HELP_DOCUMENT, topic);
}

// The reference and the market survey.
void MainDocumentCommand(const MenuCommand& c, int16_t topic) {
  OpenCommandWindow(c);
  RunBrowser(MAIN_DOCUMENT, topic);
}

void ReferenceCommand(const MenuCommand& c) {
  MainDocumentCommand(c, MAIN_TOPIC_CONTENTS);
}

void SurveyCommand(const MenuCommand& c) {
  MainDocumentCommand(c, MAIN_TOPIC_RULES);
}

void NewsCommand(const MenuCommand& c) {
  game::GameState& g = Game();
  const int16_t start = NewsStartTopic(g);
  OpenCommandWindow(c);
  game::Reseed(GameMarket());
  RunBrowser(MAIN_DOCUMENT, NewsTopic(g, start));
  FinishNews(g);
}

void ListCommand(const MenuCommand& c) {
  OpenCommandWindow(c);
  win::DrawWindowFrame(c.window);
  win::RedrawTextView(c.window);
  pc::MouseShowCursor();
}

void ChartCommand(const MenuCommand& c) {
  OpenCommandWindow(c);
  win::DrawWindowFrame(c.window);
  win::DrawContent(c.window);
  pc::MouseShowCursor();
}

bool OnStack(win::WindowId w) {
  const win::WindowStack& stack = win::Windows().stack;
  for (int level = 1; level <= stack.depth; ++level) {
    if (stack.entries[level] == w) return true;
  }
  return false;
}

// The last close's table until the next click or key; the key is used up,
// a press goes on to the main loop. The month close's own offers window is
// used as it is: a second one on the same slot would lose the screen saved
// under the first.
void OffersCommand(const MenuCommand& c) {
  if (win::CurrentWindow() != c.window) {
    if (OnStack(c.window)) return;
    OpenCommandWindow(c);
    win::DrawWindowFrame(c.window);
    const pc::Rect r = win::Slot(c.window).rect;
    DrawOffersLayout(r);
    DrawOffersRows(r);
  }
  pc::MouseShowCursor();
  pc::Delay(OFFERS_SETTLE_MS);
  do {
    pc::WaitPoint(WAIT_OFFERS);
    ClockTick();
  } while (!win::InputWaiting());
  if (pc::KeyPressed()) pc::ReadWholeKey();
  win::CloseCurrentWindow();
}

// Every window above WIN_TRADING closes; then the report, or after it the
// way out.
void EndCommand(const MenuCommand&) {
  game::GameState& g = Game();
  win::WindowStack& stack = win::Windows().stack;
  const bool redrawPending = g.boardDirty;
  bool closed = false;
  while (stack.depth > 0 && stack.currentWindow != win::WIN_TRADING) {
    win::CloseWithoutRedraw();
    g.boardDirty = false;
    closed = true;
  }
  if (g.gameOver) {
    pc::RestoreCrtMode();
    pc::Halt(0);
  }
  EndOfGame();
  // Played on: a trading window still showing the month before its close
  // gets its redraw after all.
  if (!g.gameOver && closed && redrawPending) g.boardDirty = true;
}

constexpr std::array<MenuCommand, MENU_COMMAND_COUNT> MENU_COMMANDS = {{
    {win::WIN_HELP, game::BUSY_HELP, false, HelpCommand, 0},
    {win::WIN_DOCUMENT, game::BUSY_DOCUMENT, false, ReferenceCommand, REFERENCE_TITLE},
    {win::WIN_COMPANY_LIST, game::BUSY_COMPANY_LIST, false, ListCommand, 0},
    {win::WIN_PRICES_CHART, game::BUSY_PRICES_CHART, false, ChartCommand, 0},
    {win::WIN_HOLDINGS_CHART, game::BUSY_HOLDINGS_CHART, false, ChartCommand, 0},
    {win::WIN_CAPITAL_CHART, game::BUSY_CAPITAL_CHART, false, ChartCommand, 0},
    {win::WIN_OFFERS, NO_FLAG, true, OffersCommand, 0},
    {win::WIN_DOCUMENT, NO_FLAG, true, SurveyCommand, SURVEY_TITLE},
    {win::WIN_DOCUMENT, game::BUSY_OFFERS, true, NewsCommand, NEWS_TITLE},
    {0, NO_FLAG, false, EndCommand, 0},
}};

// The flag each window clears when it closes. WIN_OFFERS clears the flag
// command 8 uses, though command 6 opens it.
constexpr std::array<std::pair<win::WindowId, int>, 7> BUSY_FLAGS = {{
    {win::WIN_HELP, game::BUSY_HELP},
    {win::WIN_DOCUMENT, game::BUSY_DOCUMENT},
    {win::WIN_COMPANY_LIST, game::BUSY_COMPANY_LIST},
    {win::WIN_PRICES_CHART, game::BUSY_PRICES_CHART},
    {win::WIN_HOLDINGS_CHART, game::BUSY_HOLDINGS_CHART},
    {win::WIN_CAPITAL_CHART, game::BUSY_CAPITAL_CHART},
    {win::WIN_OFFERS, game::BUSY_OFFERS},
}};

}  // namespace

void ClearBusyFlagOf(win::WindowId w) {
  for (const auto& [window, flag] : BUSY_FLAGS) {
    if (window == w) Game().menuBusy[flag] = false;
  }
}

void RunMenuCommand(int menuItem) {
  if (menuItem < 0 || menuItem >= MENU_COMMAND_COUNT) return;
  const MenuCommand& c = MENU_COMMANDS[menuItem];
  if (c.idleWhenOver && Game().gameOver) return;
  if (Busy(c)) return;
  c.run(c);
}

}  // namespace shell
