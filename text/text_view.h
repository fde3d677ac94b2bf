// The per-window text view: a block of CR LF lines the window shows, the top
// line, the cursor, and the line read last. The markup codes of documents.
#pragma once

#include <cstdint>
#include <string>

namespace text {

inline constexpr int LINE_HEIGHT = 14;   // pixels between the tops of successive rows
inline constexpr int GLYPH_HEIGHT = 14;  // rows of a bitmap-font glyph
inline constexpr int MAX_LINE_LENGTH = 255;

// Where the text of row 1 starts below the window's top edge.
inline constexpr int TEXT_TOP = 22;

inline constexpr uint8_t CHAR_CR = 13;
inline constexpr uint8_t CHAR_LF = 10;

// Markup bytes inside document lines.
inline constexpr uint8_t MARK_COLOUR_7 = 1;
inline constexpr uint8_t MARK_COLOUR_14 = 2;
inline constexpr uint8_t MARK_COLOUR_12 = 3;
inline constexpr uint8_t MARK_HIDE = 4;  // hides up to the next 5, 6 or 7
inline constexpr uint8_t MARK_COLOUR_14_B = 5;
inline constexpr uint8_t MARK_COLOUR_5 = 6;
inline constexpr uint8_t MARK_COLOUR_1 = 7;
// Bytes that draw nothing and do not advance the column.
inline constexpr uint8_t MARK_NULL = 0;
inline constexpr uint8_t MARK_BLANK = 255;

struct TextView {
  // Not owned: the current topic's text or the company list block.
  const uint8_t* text = nullptr;
  uint16_t textLength = 0;
  int16_t lineCount = 0;
  int16_t topLine = 1;
  int16_t cursorRow = 0;
  // Offset from `text` of the first byte of the cursor line.
  int32_t cursorLine = 0;
  // The cursor line the view never scrolls past; 0: none.
  int16_t scrollStopLine = 0;
  std::string lineBuffer;  // the line read last, CR LF kept, at most 255 bytes
  bool skipCurrent = false;
  bool lineFound = false;
  bool hasContent = false;
  bool cursorHighlight = false;
};

}  // namespace text
