/*
 * Keeps the text as a grid of CP866 bytes in one function-static object and paints it into a
 * buffer of colour indices on request. Entering and leaving the mode both blank the grid, and
 * lines written while it is not in force are dropped. Each of these changes raises the EGA state's
 * generation, which tells a viewer that the picture may differ.
 */
#include "platform/text_screen.h"

#include <algorithm>
#include <cstring>

#include "platform/default_font8x8.h"
#include "platform/ega.h"
#include "platform/graph_state.h"

namespace pc {
namespace {

// The 8-row glyphs sit in the middle of the 14-row cells.
constexpr int GLYPH_TOP = (TEXT_CELL_HEIGHT - DEFAULT_FONT_ROWS) / 2;
static_assert(TEXT_COLUMNS * DEFAULT_FONT_COLUMNS == SCREEN_WIDTH);
static_assert(TEXT_ROWS * TEXT_CELL_HEIGHT == SCREEN_HEIGHT);

struct TextScreen {
  bool inForce = false;
  bool written = false;
  int row = 0;
  int column = 0;
  uint8_t cells[TEXT_ROWS][TEXT_COLUMNS];

  TextScreen() { std::memset(cells, ' ', sizeof cells); }
};

TextScreen& Screen() {
  static TextScreen screen;
  return screen;
}

void Blank(TextScreen& s) {
  std::memset(s.cells, ' ', sizeof s.cells);
  s.row = s.column = 0;
  s.written = false;
}

// Past the last row, rows 1..24 move up by one (1920 bytes, overlapping, hence memmove) and the
// cursor stays on the blanked bottom row.
void NewLine(TextScreen& s) {
  s.column = 0;
  if (++s.row < TEXT_ROWS) return;
  std::memmove(s.cells[0], s.cells[1], sizeof s.cells - sizeof s.cells[0]);
  std::memset(s.cells[TEXT_ROWS - 1], ' ', sizeof s.cells[0]);
  s.row = TEXT_ROWS - 1;
}

}  // namespace

void EnterTextScreen() {
  TextScreen& s = Screen();
  Blank(s);
  s.inForce = true;
  ++Ega().generation;
}

void LeaveTextScreen() {
  TextScreen& s = Screen();
  Blank(s);
  s.inForce = false;
  ++Ega().generation;
}

bool TextScreenInForce() {
  return Screen().inForce;
}

bool TextScreenWritten() {
  return Screen().written;
}

void TextScreenWriteLn(std::string_view cp866) {
  TextScreen& s = Screen();
  if (!s.inForce) return;
  for (char c : cp866) {
    // The wrap waits for a character that needs it: 80 characters fill one row and the closing
    // NewLine ends it, without an empty row after; 81 take two rows.
    if (s.column == TEXT_COLUMNS) NewLine(s);
    s.cells[s.row][s.column++] = static_cast<uint8_t>(c);
  }
  NewLine(s);
  s.written = true;
  ++Ega().generation;
}

uint8_t TextScreenCell(int row, int column) {
  return Screen().cells[row][column];
}

void RenderTextScreen(uint8_t* out) {
  const TextScreen& s = Screen();
  std::fill(out, out + SCREEN_WIDTH * SCREEN_HEIGHT, TEXT_BACKGROUND);
  for (int row = 0; row < TEXT_ROWS; ++row) {
    for (int column = 0; column < TEXT_COLUMNS; ++column) {
      const uint8_t* glyph = graph::BitmapGlyph(s.cells[row][column]);
      if (!glyph) continue;
      for (int r = 0; r < DEFAULT_FONT_ROWS; ++r) {
        // For cell row 1, column 2, the glyph's top line starts at (14 + 3 + 0) * 640 + 16 =
        // 10896.
        uint8_t* at = out + (row * TEXT_CELL_HEIGHT + GLYPH_TOP + r) * SCREEN_WIDTH +
                      column * DEFAULT_FONT_COLUMNS;
        for (int c = 0; c < DEFAULT_FONT_COLUMNS; ++c) {
          if (glyph[r] & (0x80 >> c)) at[c] = TEXT_COLOUR;
        }
      }
    }
  }
}

}  // namespace pc
