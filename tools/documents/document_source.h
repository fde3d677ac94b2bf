// The readable sources of a hypertext document: topics, one after another,
// each opened by an @topic line (data/documents/README.md has the format).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace docs {

inline constexpr uint8_t KIND_TEXT = 1;
inline constexpr uint8_t KIND_PICTURE = 2;
inline constexpr int MAX_TOPIC_NUMBER = 999;

// A line of a source file, for messages: "FILE:LINE".
struct Place {
  std::string file;
  int line = 0;
};
std::string Where(const Place& at);

// Errors with their places, in the order they were found.
struct Diagnostics {
  std::vector<std::string> messages;
  void Add(const Place& at, const std::string& message) {
    messages.push_back(Where(at) + ": " + message);
  }
  bool Empty() const { return messages.empty(); }
};

struct SourceLine {
  Place at;
  std::string text;  // UTF-8 with markup, trailing blanks removed
};

// A link rectangle of a picture topic, in pixels relative to the window.
struct PictureLink {
  Place at;
  int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  std::string target;  // a topic number or name
};

struct SourceTopic {
  Place at;  // its @topic line
  int number = 0;
  uint8_t kind = KIND_TEXT;
  std::string name;         // empty: none
  std::string pictureFile;  // picture topics
  std::vector<SourceLine> lines;
  std::vector<PictureLink> links;
};

// Reads the topics of one source file (`content`, named `file` in messages)
// and appends them to `topics`; bad lines go to `errors`.
void ReadDocumentSource(const std::string& file, std::string_view content,
                        std::vector<SourceTopic>& topics, Diagnostics& errors);

}  // namespace docs
