// A compiled hypertext document ("help.dat", "main.dat") as records, and
// its byte layout: N, the offsets, the topic numbers, the kinds, then the
// topic records (textSize, lineCount, L, the five link arrays, the text),
// all little-endian.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace docs {

inline constexpr size_t MAX_LINKS = 255;
inline constexpr size_t MAX_TEXT_SIZE = 65535;

struct LinkRecord {
  uint16_t left = 0, top = 0, right = 0, bottom = 0;
  uint16_t target = 0;  // topic number
};

struct TopicRecord {
  uint16_t number = 0;
  uint8_t kind = 0;
  uint16_t lineCount = 0;
  std::vector<LinkRecord> links;
  std::string text;  // CP866 with markup codes, CR LF lines
};

// The topics in position order (position 1 first).
std::string DocumentFileBytes(const std::vector<TopicRecord>& topics);

// The inverse, for checks and previews; false with `error` when the bytes do
// not hold a whole document.
bool ReadDocumentFile(std::string_view bytes, std::vector<TopicRecord>& topics, std::string& error);

// The picture file named by a picture topic's text: after the first byte and
// any blanks, up to the line end.
std::string PictureFileName(std::string_view text);

}  // namespace docs
