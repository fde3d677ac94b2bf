// The eleven numbered windows: the definition table, the panel buttons of
// the exchange picture, each window's traits, and defining and placing the
// windows in the window manager's slots.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "platform/rect.h"
#include "windows/window_slot.h"

namespace win {

// One row of the window definition table, as defined (before placing).
struct WindowDefinition {
  WindowId id;
  uint8_t contentKind;
  pc::Rect rect;
  int titleLine;  // message line of the title
  bool vScroll;   // vertical bar and thumb
};
inline constexpr int16_t TITLE_TEXT_COLOUR = 1;
inline constexpr int16_t TITLE_BACK_COLOUR = 8;
inline constexpr int16_t ACTIVE_STRIPE_COLOUR = 10;
inline constexpr int16_t INACTIVE_STRIPE_COLOUR = 0;

// In set-up order.
inline constexpr std::array<WindowDefinition, 10> WINDOW_DEFINITIONS = {{
    {WIN_HELP, CONTENT_DOCUMENT, {100, 100, 500, 260}, 1, true},
    {WIN_DOCUMENT, CONTENT_DOCUMENT, {100, 70, 450, 250}, 2, true},
    {WIN_QUOTES, CONTENT_LIST, {50, 50, 402, 152}, 3, false},
    {WIN_TRADING, CONTENT_DRAWN, {20, 165, 470, 310}, 4, false},
    {WIN_COMPANY_CHART, CONTENT_DRAWN, {10, 50, 510, 220}, 5, false},
    {WIN_PRICES_CHART, CONTENT_DRAWN, {50, 100, 510, 260}, 6, false},
    {WIN_HOLDINGS_CHART, CONTENT_DRAWN, {60, 70, 500, 260}, 7, false},
    {WIN_CAPITAL_CHART, CONTENT_DRAWN, {30, 100, 520, 230}, 8, false},
    {WIN_OFFERS, CONTENT_DRAWN, {40, 100, 540, 210}, 9, false},
    {WIN_COMPANY_LIST, CONTENT_LIST, {330, 100, 530, 220}, 10, true},
}};

// The twelve panel buttons of the exchange picture, numbered 1..12; the
// window each belongs to is in WINDOW_TRAITS.
struct PanelButton {
  pc::Rect rect;
  uint8_t menuItem;
};
inline constexpr int PANEL_BUTTON_COUNT = 12;
inline constexpr std::array<PanelButton, PANEL_BUTTON_COUNT> PANEL_BUTTONS = {{
    {{565, 59, 629, 76}, 0},
    {{565, 89, 629, 108}, 1},
    {{565, 119, 629, 136}, 2},
    {{565, 149, 629, 167}, 3},
    {{565, 179, 629, 197}, 4},
    {{565, 209, 629, 227}, 5},
    {{565, 239, 629, 257}, 6},
    {{565, 270, 629, 288}, 7},
    {{565, 299, 629, 317}, 8},
    {{565, 327, 629, 344}, 9},
    {{403, 327, 467, 345}, 10},
    {{486, 327, 549, 345}, 11},
}};
inline constexpr uint8_t BUTTON_LIT_COLOUR = 10;

// What each window is and how it behaves: the facts every part of the
// program asks here instead of comparing window numbers.
struct WindowTraits {
  WindowId id = 0;
  // On the board for the whole run: never moved or closed, and its panel
  // button is not lit while it is open.
  bool fixed = false;
  // Left alone once the game is over: defining, placing, activating and
  // framing it do nothing.
  bool frozenAtGameOver = false;
  // Its owner reads the input inside it itself, and the keys it claims
  // (WindowHooks::ownsKey) before the key map gives them other meanings.
  bool ownsInput = false;
  // A click or Enter inside picks a line of its list (ListPickCommand).
  bool picksLines = false;
  // A chart: drawn again whenever it becomes current again.
  bool chart = false;
  // The boxes of its title bar.
  bool closeBox = true;
  bool zoomBox = false;
  // Its panel buttons (1..12; 0 none). A window that several menu commands
  // open has one for each and lights the one of the command that opened it.
  std::array<uint8_t, 3> buttons{};
};

// By window number: 0 stands for no window, and 6 is never defined.
inline constexpr std::array<WindowTraits, WINDOW_COUNT + 1> WINDOW_TRAITS = {{
    {.id = 0},
    {.id = WIN_HELP, .zoomBox = true, .buttons = {1}},
    {.id = WIN_DOCUMENT, .zoomBox = true, .buttons = {2, 8, 9}},
    {.id = WIN_QUOTES, .fixed = true, .zoomBox = true, .buttons = {11}},
    {.id = WIN_TRADING,
     .fixed = true,
     .frozenAtGameOver = true,
     .ownsInput = true,
     .closeBox = false,
     .buttons = {12}},
    {.id = WIN_COMPANY_CHART, .chart = true},
    {.id = 6},
    {.id = WIN_HOLDINGS_CHART, .chart = true, .buttons = {5}},
    {.id = WIN_CAPITAL_CHART, .chart = true, .buttons = {6}},
    {.id = WIN_OFFERS, .frozenAtGameOver = true, .buttons = {7}},
    {.id = WIN_COMPANY_LIST, .picksLines = true, .buttons = {3}},
    {.id = WIN_PRICES_CHART, .chart = true, .buttons = {4}},
}};

// The traits of window w; those of no window for a number outside 1..11.
const WindowTraits& Traits(WindowId w);
// Whether the menu command that opens w chooses which of its buttons is lit.
bool ButtonByCommand(WindowId w);
// The panel button (1..12) of window w when `menuItem` opened it; 0 none.
int PanelButtonOf(WindowId w, uint8_t menuItem);

bool ValidWindow(WindowId w);  // 1..11
bool IsDefined(WindowId w);
// The exception shared by the table, opening and drawing operations: once the
// game is over, the windows frozen at game over are left alone.
bool FrozenByGameOver(WindowId w);

void ClearWindowSlots(WindowId first, WindowId last);
// Reads "message.txt" for the titles and defines and places every window.
void SetUpWindowTable();
void DefineWindow(WindowId w, uint8_t contentKind, pc::Rect rect, std::string_view title,
                  int16_t titleTextColour, int16_t titleBackColour, bool vScroll, bool vThumb,
                  bool hScroll, bool hThumb, int16_t activeStripeColour);
void PlaceWindow(WindowId w, int x1, int y1, int x2, int y2);

}  // namespace win
