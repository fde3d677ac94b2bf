#include "text/line_walk.h"

#include <algorithm>

namespace text {
namespace {

const std::string EMPTY_LINE = "\r\n";

// Reads the line starting at `from` up to and including its LF (or to the
// end of the text) into lineBuffer, at most 255 bytes kept. True if an LF ended it.
bool ReadLine(TextView& v, int32_t from) {
  v.lineBuffer.clear();
  for (int32_t p = from; p < v.textLength; ++p) {
    const uint8_t c = v.text[p];
    if (v.lineBuffer.size() < MAX_LINE_LENGTH) v.lineBuffer.push_back(static_cast<char>(c));
    if (c == CHAR_LF) return true;
  }
  return false;
}

}  // namespace

bool NextLine(TextView& v, int32_t& position) {
  const int32_t end = v.textLength;
  const int32_t saved = position;
  int32_t p = position;
  if (v.skipCurrent) {
    while (p < end) {
      if (v.text[p++] == CHAR_LF) break;
    }
  }
  v.skipCurrent = true;
  if (p >= end - 1 || !ReadLine(v, p)) {
    position = saved;
    v.lineFound = false;
    v.lineBuffer = EMPTY_LINE;
    return false;
  }
  position = p;
  v.lineFound = true;
  return true;
}

bool PrevLine(TextView& v, int32_t& position) {
  if (position <= 0) {
    v.lineFound = false;
    return false;
  }
  if (position - 2 == 0) {
    // An empty line at the very start.
    position = 0;
    v.lineBuffer = EMPTY_LINE;
    v.lineFound = true;
    return true;
  }
  int32_t start = 0;
  for (int32_t q = std::min<int32_t>(position, v.textLength) - 3; q >= 0; --q) {
    if (v.text[q] == CHAR_LF) {
      start = q + 1;
      break;
    }
  }
  position = start;
  ReadLine(v, start);
  v.lineFound = true;
  return true;
}

}  // namespace text
