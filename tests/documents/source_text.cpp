/*
 * Turns marked-up document sources into plain text that tests can search. ReadTopics gets a file's
 * bytes from ReadFile, splits them at the "@topic" lines and passes each text line through
 * Visible. Joined and Paragraphs then work on the lines of one topic, so a phrase can be found
 * wherever the source breaks its lines.
 */
#include "tests/documents/source_text.h"

#include <fstream>
#include <iterator>
#include <sstream>

namespace doctext {

std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

std::map<int, std::vector<std::string>> ReadTopics(const std::vector<std::string>& files) {
  std::map<int, std::vector<std::string>> topics;
  for (const std::string& file : files) {
    std::istringstream in(ReadFile(file));
    // Null until the file's first "@topic" line, so text ahead of it is dropped. A map keeps its
    // elements in place, so the pointer survives later insertions.
    std::vector<std::string>* topic = nullptr;
    std::string line;
    while (std::getline(in, line)) {
      if (line.rfind("@topic ", 0) == 0) {
        topic = &topics[std::stoi(line.substr(7))];
      } else if (line.rfind("@@", 0) == 0) {
        // "@@x" is kept as "@x", while other "@" lines are skipped.
        if (topic) topic->push_back(Visible(line.substr(1)));
      } else if (line.rfind("@", 0) != 0 && topic) {
        topic->push_back(Visible(line));
      }
    }
  }
  return topics;
}

// "{red:Buy} [[7|bonds]]" gives "Buy bonds". A span without its colon, or a hidden stretch or link
// left unclosed, cuts the line there.
std::string Visible(const std::string& line) {
  std::string out;
  for (size_t i = 0; i < line.size(); ++i) {
    const char c = line[i];
    if (c == '\\' && i + 1 < line.size()) {
      out += line[++i];
    } else if (line.compare(i, 6, "{hide:") == 0) {
      i = line.find('}', i);
      if (i == std::string::npos) break;
    } else if (c == '{') {
      const size_t colon = line.find(':', i);
      if (colon == std::string::npos) break;
      i = colon;
    } else if (c == '}') {
      continue;
    } else if (line.compare(i, 2, "[[") == 0) {
      const size_t bar = line.find('|', i);
      const size_t end = line.find("]]", i);
      if (bar == std::string::npos || end == std::string::npos) break;
      out += line.substr(bar + 1, end - bar - 1);
      i = end + 1;
    } else {
      out += c;
    }
  }
  return out;
}

std::string Joined(const std::vector<std::string>& lines) {
  std::string out;
  for (const std::string& line : lines) {
    for (char c : line) {
      if (c == ' ' && (out.empty() || out.back() == ' ')) continue;
      out += c;
    }
    // The line end counts as a blank: "a  b" and " c" give "a b c".
    if (!out.empty() && out.back() != ' ') out += ' ';
  }
  while (!out.empty() && out.back() == ' ') out.pop_back();
  return out;
}

std::vector<std::string> Paragraphs(const std::vector<std::string>& lines) {
  std::vector<std::string> paragraphs;
  std::vector<std::string> current;
  for (const std::string& line : lines) {
    if (line.find_first_not_of(' ') == std::string::npos) {
      if (!current.empty()) paragraphs.push_back(Joined(current));
      current.clear();
    } else {
      current.push_back(line);
    }
  }
  if (!current.empty()) paragraphs.push_back(Joined(current));
  return paragraphs;
}

}  // namespace doctext
