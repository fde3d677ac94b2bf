// The text mode's screen: what the program writes after RestoreCrtMode (its
// fatal messages), as a DOS screen of 80 x 25 cells shows it, so that a
// windowed host can show the player what a terminal would. It is drawn in
// 8 x 14 cells, 640 x 350 like the graphics page, in colour 7 on 0 under
// the mode set's palette. (TextOnScreen, in platform/host_api.h, is the
// hosts' viewer.)
#pragma once

#include <cstdint>
#include <string_view>

namespace pc {

inline constexpr int TEXT_COLUMNS = 80;
inline constexpr int TEXT_ROWS = 25;
inline constexpr int TEXT_CELL_HEIGHT = 14;
inline constexpr uint8_t TEXT_COLOUR = 7;
inline constexpr uint8_t TEXT_BACKGROUND = 0;

// The mode set: an empty screen, the cursor at the top left; from now on
// the visible picture is this screen.
void EnterTextScreen();
// Graphics again, or the machine's reset: the planes are the picture again.
void LeaveTextScreen();
bool TextScreenInForce();
// Whether anything was written on it since the mode set.
bool TextScreenWritten();
// One line of CP866 text at the cursor, then a new line; lines longer than a
// row go on to the next, and the screen scrolls up at the bottom.
void TextScreenWriteLn(std::string_view cp866);
// The character in a cell (0-based), blank ' ' where nothing was written.
uint8_t TextScreenCell(int row, int column);
// SCREEN_WIDTH * SCREEN_HEIGHT colour indices.
void RenderTextScreen(uint8_t* out);

}  // namespace pc
