/*
 * Keeps the window manager's table: it looks up per-window traits, records which windows are
 * defined, and fills each slot's attributes and geometry. Set-up resets the stack and the defined
 * list, reads the titles, then defines and places each row of the definition table. Defining must
 * come before placing, because placement reads the scroll bar flags that defining stores in the
 * slot.
 */
#include "windows/window_table.h"

#include <algorithm>

#include "text/text_line.h"
#include "windows/fatal_error.h"
#include "windows/window_manager.h"
#include "windows/window_titles.h"

namespace win {
namespace {

// Non-negative remainder, so that alignment rounds up for any coordinate.
int Mod8(int v) {
  return ((v % 8) + 8) % 8;
}

pc::Rect R(int x1, int y1, int x2, int y2) {
  return {static_cast<int16_t>(x1), static_cast<int16_t>(y1), static_cast<int16_t>(x2),
          static_cast<int16_t>(y2)};
}

constexpr bool TraitsByWindowNumber() {
  for (size_t w = 0; w < WINDOW_TRAITS.size(); ++w) {
    if (WINDOW_TRAITS[w].id != static_cast<WindowId>(w)) return false;
  }
  return true;
}
// Traits indexes the table by window number, so a row out of order would give a window another's
// behaviour; this stops the build instead.
static_assert(TraitsByWindowNumber());

}  // namespace

bool ValidWindow(WindowId w) {
  return w >= WIN_FIRST && w <= WIN_LAST;
}

const WindowTraits& Traits(WindowId w) {
  return WINDOW_TRAITS[ValidWindow(w) ? w : 0];
}

bool ButtonByCommand(WindowId w) {
  return Traits(w).buttons[1] != 0;
}

int PanelButtonOf(WindowId w, uint8_t menuItem) {
  const WindowTraits& t = Traits(w);
  if (!ButtonByCommand(w)) return t.buttons[0];
  for (const uint8_t b : t.buttons) {
    // Buttons count from 1, hence b - 1, and 0 marks an unused entry. For WIN_DOCUMENT, menu item
    // 7 matches PANEL_BUTTONS[7] and gives button 8.
    if (b != 0 && PANEL_BUTTONS[b - 1].menuItem == menuItem) return b;
  }
  return 0;
}

bool FrozenByGameOver(WindowId w) {
  const WindowHooks& hooks = Windows().hooks;
  return Traits(w).frozenAtGameOver && hooks.gameOver && hooks.gameOver();
}

bool IsDefined(WindowId w) {
  const DefinedWindows& d = Windows().defined;
  return std::find(d.ids.begin(), d.ids.begin() + d.count, w) != d.ids.begin() + d.count;
}

void ClearWindowSlots(WindowId first, WindowId last) {
  // The range is clamped to real windows. The defined list is untouched, so a cleared window still
  // counts as defined.
  for (int w = std::max<int>(first, WIN_FIRST); w <= std::min<int>(last, WIN_LAST); ++w) {
    Windows().slots[w] = WindowSlot{};
    Windows().slots[w].id = static_cast<WindowId>(w);
  }
}

void SetUpWindowTable() {
  WindowManager& m = Windows();
  m.stack = WindowStack{};
  // Without this reset, a second set-up would stop with FATAL_WINDOW_EXISTS.
  m.defined = DefinedWindows{};
  text::ClearColourSpan();
  ReadWindowTitles();
  for (const WindowDefinition& d : WINDOW_DEFINITIONS) {
    DefineWindow(d.id, d.contentKind, d.rect, WindowTitleLine(d.titleLine), TITLE_TEXT_COLOUR,
                 TITLE_BACK_COLOUR, d.vScroll, d.vScroll, false, false, ACTIVE_STRIPE_COLOUR);
    PlaceWindow(d.id, d.rect.x1, d.rect.y1, d.rect.x2, d.rect.y2);
  }
}

void DefineWindow(WindowId w, uint8_t contentKind, pc::Rect rect, std::string_view title,
                  int16_t titleTextColour, int16_t titleBackColour, bool vScroll, bool vThumb,
                  bool hScroll, bool hThumb, int16_t activeStripeColour) {
  // Tested first, so a frozen window returns quietly even if it is already defined.
  if (FrozenByGameOver(w)) return;
  if (!ValidWindow(w)) FatalBadWindow();
  if (IsDefined(w)) FatalError(FATAL_WINDOW_EXISTS, WindowErrorText(FATAL_WINDOW_EXISTS));
  DefinedWindows& d = Windows().defined;
  d.ids[d.count++] = w;
  WindowSlot& s = Slot(w);
  s.contentKind = contentKind;
  s.rect = rect;  // PlaceWindow aligns it
  s.title = std::string(title.substr(0, 255));
  s.titleTextColour = titleTextColour;
  s.titleBackColour = titleBackColour;
  s.activeStripeColour = activeStripeColour;
  s.hasVScroll = vScroll;
  s.hasVThumb = vThumb;
  s.hasHScroll = hScroll;
  s.hasHThumb = hThumb;
}

void PlaceWindow(WindowId w, int x1, int y1, int x2, int y2) {
  if (FrozenByGameOver(w)) return;
  if (!ValidWindow(w)) FatalBadWindow();
  // Window and shadow then cover whole bytes of video memory.
  x1 += (8 - Mod8(x1)) % 8;
  // The left edge rounds up to a multiple of 8, the right edge up to 2 past one: 100..500 becomes
  // 104..506. Aligned edges stay put, so placing again does not drift.
  x2 += (10 - Mod8(x2)) % 8;
  WindowSlot& s = Slot(w);
  s.rect = R(x1, y1, x2, y2);
  s.closeBox = R(x1 + 8, y1 + 5, x1 + 18, y1 + 13);
  s.zoomBox = R(x2 - 18, y1 + 5, x2 - 8, y1 + 13);
  s.dragBar = R(x1 + 19, y1, x2 - 19, y1 + 18);
  if (s.hasHScroll) {
    s.leftBox = R(x1, y2 - 14, x1 + 18, y2);
    // Stops 18 short of the right edge, leaving the corner to the down box.
    s.rightBox = R(x2 - 36, y2 - 14, x2 - 18, y2);
    s.hThumb = R(x1 + 20, y2 - 12, x1 + 34, y2 - 2);
  }
  if (s.hasVScroll) {
    s.upBox = R(x2 - 18, y1 + 18, x2, y1 + 32);
    s.downBox = R(x2 - 18, y2 - 14, x2, y2);
    // Each placing returns the thumb to the top of its bar.
    s.vThumb = R(x2 - 16, y1 + 34, x2 - 2, y1 + 44);
  }
}

}  // namespace win
