/*
 * Reads a picture's source line by line into texts by keyword and a list of button faces, and
 * looks those texts up. Reading stops at the first bad line with a message. A keyword that is
 * missing is not noticed until FindText is asked for it.
 */
#include "tools/pictures/picture_source.h"

#include <fstream>
#include <set>
#include <sstream>

#include "platform/cp866.h"
#include "platform/ega.h"

namespace pics {

namespace {

// The key ends at a blank, but the word runs to the end of the line and may contain blanks. A
// button without a word is refused.
bool ParseButton(std::istringstream& in, ButtonFace& b) {
  std::string key;
  if (!(in >> b.number >> b.x1 >> b.y1 >> b.x2 >> b.y2 >> key)) return false;
  std::getline(in >> std::ws, b.word);
  b.key = key == "-" ? "" : pc::Cp866(key);
  b.word = pc::Cp866(b.word);
  return !b.word.empty();
}

bool InsideScreen(const ButtonFace& b) {
  // The corners are inclusive and must differ, so a face is at least two pixels wide and high.
  return b.x1 >= 0 && b.y1 >= 0 && b.x1 < b.x2 && b.y1 < b.y2 && b.x2 < pc::SCREEN_WIDTH &&
         b.y2 < pc::SCREEN_HEIGHT;
}

}  // namespace

bool ReadPictureSource(const std::string& path, PictureSource& source, std::string& error) {
  std::ifstream file(path);
  if (!file) {
    error = path + ": cannot be read";
    return false;
  }
  // Clears what an earlier read left, which would otherwise count as duplicates. A file that
  // cannot be opened leaves `source` as it was.
  source = PictureSource{};
  source.path = path;
  std::set<int> numbers;
  std::string line;
  for (int n = 1; std::getline(file, line); ++n) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    std::istringstream in(line);
    std::string keyword;
    if (!(in >> keyword) || keyword[0] == '#') continue;
    const std::string where = path + ":" + std::to_string(n) + ": ";
    if (keyword == "button") {
      ButtonFace b;
      if (!ParseButton(in, b)) {
        error = where + "expected: button N X1 Y1 X2 Y2 KEY WORD";
        return false;
      }
      if (!InsideScreen(b)) {
        error = where + "button rectangle outside the screen or empty";
        return false;
      }
      // Numbers may come in any order and with gaps, but not twice.
      if (!numbers.insert(b.number).second) {
        error = where + "button " + std::to_string(b.number) + " given twice";
        return false;
      }
      source.buttons.push_back(b);
      continue;
    }
    std::string text;
    std::getline(in >> std::ws, text);
    if (text.empty()) {
      error = where + "'" + keyword + "' without its text";
      return false;
    }
    if (!source.texts.emplace(keyword, pc::Cp866(text)).second) {
      error = where + "'" + keyword + "' given twice";
      return false;
    }
  }
  return true;
}

bool FindText(const PictureSource& source, const std::string& keyword, std::string& text,
              std::string& error) {
  auto it = source.texts.find(keyword);
  // On failure `text` keeps its old value.
  if (it == source.texts.end()) {
    error = source.path + ": no '" + keyword + "' line";
    return false;
  }
  text = it->second;
  return true;
}

}  // namespace pics
