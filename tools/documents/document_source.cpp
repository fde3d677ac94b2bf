/*
 * Splits a document source into lines and gathers them into topics, reporting bad lines with their
 * place and reading on, so one run can show many errors. Each line is either a directive or text:
 * @topic opens a topic, and what follows goes to it until the next one. The index of the open
 * topic is the state that ties lines together; it is -1 before the first topic and after a bad
 * one. Link targets are checked here for their form only.
 */
#include "tools/documents/document_source.h"

#include <charconv>
#include <sstream>

#include "platform/ega.h"
#include "tools/documents/document_markup.h"

namespace docs {
namespace {

std::vector<std::string> Words(std::string_view line) {
  std::istringstream in{std::string(line)};
  std::vector<std::string> words;
  for (std::string w; in >> w;) words.push_back(w);
  return words;
}

// The whole word must be digits: "12a" leaves characters over, and a value too large for int sets
// ec. from_chars accepts a leading minus, so signs are refused separately.
bool Number(const std::string& s, int& value) {
  const char* end = s.data() + s.size();
  auto [ptr, ec] = std::from_chars(s.data(), end, value);
  return ec == std::errc() && ptr == end && !s.empty() && s[0] != '-' && s[0] != '+';
}

bool IsPlainFileName(const std::string& s) {
  if (s.empty() || s == "." || s == "..") return false;
  // Unsigned, so that bytes of non-ASCII characters compare as 0x80 and up and are refused.
  for (unsigned char c : s) {
    if (c <= ' ' || c >= 0x7F || c == '/' || c == '\\' || c == ':') return false;
  }
  return true;
}

// Also true for an empty string; Topic() tests IsTopicName() first, which refuses that.
bool IsAllDigits(const std::string& s) {
  return s.find_first_not_of("0123456789") == std::string::npos;
}

class SourceReader {
 public:
  SourceReader(const std::string& file, std::vector<SourceTopic>& topics, Diagnostics& errors)
      : file_(file), topics_(topics), errors_(errors) {}

  void Line(int number, std::string_view line) {
    const Place at{file_, number};
    // Must come before the test for a single '@'. Dropping one character turns "@@home" into the
    // text "@home".
    if (line.starts_with("@@")) return Text(at, line.substr(1));
    if (line.starts_with("@#")) return;
    if (line.starts_with("@")) return Directive(at, line);
    Text(at, line);
  }

  // Blank lines that end a topic are not part of it.
  void EndTopic() {
    if (current_ < 0) return;
    auto& lines = topics_[size_t(current_)].lines;
    while (!lines.empty() && lines.back().text.empty()) lines.pop_back();
  }

 private:
  void Text(const Place& at, std::string_view line) {
    const size_t end = line.find_last_not_of(' ');
    // A line of blanks alone becomes empty, which lets EndTopic() trim it. Leading blanks stay.
    const std::string text(line.substr(0, end == std::string_view::npos ? 0 : end + 1));
    if (current_ < 0) {
      if (!text.empty()) errors_.Add(at, "text before the first @topic");
      return;
    }
    SourceTopic& t = topics_[size_t(current_)];
    if (t.kind == KIND_PICTURE) {
      if (!text.empty()) errors_.Add(at, "text line in a picture topic (only @link lines)");
      return;
    }
    t.lines.push_back({at, text});
  }

  void Directive(const Place& at, std::string_view line) {
    const std::vector<std::string> w = Words(line);
    if (w.empty()) return errors_.Add(at, "bad directive '@'");
    if (w[0] == "@topic") return Topic(at, w);
    if (w[0] == "@link") return Link(at, w);
    errors_.Add(at, "unknown directive '" + w[0] +
                        "' (@topic, @link, @# for a comment, @@ for a literal '@')");
  }

  void Topic(const Place& at, const std::vector<std::string>& w) {
    static const char* const USAGE =
        "expected: @topic NUMBER text [NAME] or @topic NUMBER picture FILE [NAME]";
    // Trims the previous topic while current_ still points to it.
    EndTopic();
    current_ = -1;  // the lines of a bad topic belong to none
    SourceTopic t;
    t.at = at;
    if (w.size() < 3) return errors_.Add(at, USAGE);
    if (!Number(w[1], t.number) || t.number < 1 || t.number > MAX_TOPIC_NUMBER) {
      return errors_.Add(
          at, "topic number '" + w[1] + "' not in 1.." + std::to_string(MAX_TOPIC_NUMBER));
    }
    // Where the optional name would stand: word 3 for a text topic, word 4 after a picture's file.
    // "@topic 12 picture A.PIC map" has 5 words, so the name is w[4], "map".
    size_t nameAt = 3;
    if (w[2] == "text") {
      t.kind = KIND_TEXT;
    } else if (w[2] == "picture") {
      t.kind = KIND_PICTURE;
      if (w.size() < 4) return errors_.Add(at, USAGE);
      if (!IsPlainFileName(w[3])) {
        return errors_.Add(at, "picture file '" + w[3] + "' is not a plain file name");
      }
      t.pictureFile = w[3];
      nameAt = 4;
    } else {
      return errors_.Add(at, "topic kind '" + w[2] + "': text or picture");
    }
    if (w.size() > nameAt + 1) return errors_.Add(at, USAGE);
    if (w.size() == nameAt + 1) {
      t.name = w[nameAt];
      // A name of digits alone could not be told from a topic number in a link target.
      if (!IsTopicName(t.name) || IsAllDigits(t.name)) {
        return errors_.Add(at, "topic name '" + t.name +
                                   "': a word of letters, digits, '-' and '_', not a number");
      }
    }
    // Reached only when every check has passed, so a bad @topic line adds nothing to the list.
    topics_.push_back(std::move(t));
    // An index, not a pointer, because a later push_back may move the topics. The list may already
    // hold topics from earlier files.
    current_ = int(topics_.size()) - 1;
  }

  void Link(const Place& at, const std::vector<std::string>& w) {
    if (current_ < 0 || topics_[size_t(current_)].kind != KIND_PICTURE) {
      return errors_.Add(at, "@link outside a picture topic (text topics use [[TARGET|label]])");
    }
    PictureLink l;
    l.at = at;
    if (w.size() != 6 || !Number(w[1], l.x1) || !Number(w[2], l.y1) || !Number(w[3], l.x2) ||
        !Number(w[4], l.y2)) {
      return errors_.Add(at, "expected: @link X1 Y1 X2 Y2 TARGET");
    }
    // Number() lets no negative value through, so only the far corner is held against the screen.
    // Both corners belong to the rectangle: x1 equal to x2 is one pixel wide.
    if (l.x1 > l.x2 || l.y1 > l.y2 || l.x2 >= pc::SCREEN_WIDTH || l.y2 >= pc::SCREEN_HEIGHT) {
      return errors_.Add(at, "link rectangle empty or larger than the screen");
    }
    l.target = w[5];
    if (!IsTopicName(l.target)) {
      return errors_.Add(at, "bad link target '" + l.target + "': a topic number or name");
    }
    topics_[size_t(current_)].links.push_back(std::move(l));
  }

  const std::string& file_;
  std::vector<SourceTopic>& topics_;
  Diagnostics& errors_;
  int current_ = -1;  // index into topics_ of the topic being read
};

}  // namespace

std::string Where(const Place& at) {
  return at.file + ":" + std::to_string(at.line);
}

void ReadDocumentSource(const std::string& file, std::string_view content,
                        std::vector<SourceTopic>& topics, Diagnostics& errors) {
  SourceReader reader(file, topics, errors);
  // Some editors start a UTF-8 file with a byte order mark.
  if (content.starts_with("\xEF\xBB\xBF")) content.remove_prefix(3);
  int number = 0;
  // Without a final newline the last line is still read; with one, no empty line is added after
  // it.
  while (!content.empty()) {
    const size_t end = content.find('\n');
    std::string_view line = content.substr(0, end);
    content = end == std::string_view::npos ? std::string_view() : content.substr(end + 1);
    if (line.ends_with('\r')) line.remove_suffix(1);
    // Every line is counted, comments and blank ones too, so the numbers in messages match an
    // editor's.
    reader.Line(++number, line);
  }
  // No @topic line follows the last topic, so its trailing blank lines are trimmed here.
  reader.EndTopic();
}

}  // namespace docs
