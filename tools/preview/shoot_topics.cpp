// Screenshots of every topic of the built help.dat and main.dat, page by
// page, as the browser shows them in the game: to read each topic on screen.
//
//   shoot_topics [--lang ru|en] BUILD_DIR OUT_DIR
//
// Runs BUILD_DIR/bourse-headless in the language given (Russian by default)
// on a copy of BUILD_DIR/data in which, in that language's set, the
// topic the command opens is replaced by the topic to shoot: help topics
// open with F1 (WIN_HELP), the survey with F8, the news (9..47) with F9 in
// January, every other main.dat topic with F2. Each page is a PNG named
// DOCUMENT-TOPIC-PAGE.png (help-010-1.png); a page is one window of rows
// further down than the one before, the last one ends at the topic's last
// line. Prints the number of shots and where they are.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "tools/documents/document_file.h"
#include "tools/documents/document_source.h"

namespace {

namespace fs = std::filesystem;

struct Document {
  const char* file;
  const char* prefix;
  int rows;  // visible rows of its window
};
constexpr Document DOCUMENTS[] = {{"help.dat", "help", 9}, {"main.dat", "main", 11}};

struct Opening {
  const char* key;
  int position;  // the topic position the key opens
};

Opening OpeningOf(const Document& d, int number) {
  if (std::string(d.file) == "help.dat") return {"F1", 10};
  if (number == 2) return {"F8", 2};
  if (number >= 9 && number <= 47) return {"F9", 47};
  return {"F2", 200};
}

bool ReadWhole(const fs::path& path, std::string& bytes) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  bytes.assign(std::istreambuf_iterator<char>(in), {});
  return true;
}

std::string Quoted(const std::string& s) {
  std::string q = "'";
  for (char c : s) q += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return q + "'";
}

std::string Name(const Document& d, int number, int page) {
  char name[64];
  std::snprintf(name, sizeof name, "%s-%03d-%d.png", d.prefix, number, page);
  return name;
}

// The script that opens the topic and shoots it page by page.
std::string Script(const Document& d, const docs::TopicRecord& t, const Opening& o,
                   const fs::path& out, int& shots) {
  std::string s = "key Space\nkey " + std::string(o.key) + "\n";
  int page = 1;
  s += "shot " + (out / Name(d, t.number, page)).string() + "\n";
  ++shots;
  if (t.kind != docs::KIND_TEXT || t.lineCount <= d.rows) return s;
  // The hidden cursor first walks to the last row; then each press scrolls.
  for (int i = 1; i < d.rows; ++i) s += "key Down\n";
  for (int top = 1; top + d.rows - 1 < t.lineCount; top += d.rows) {
    for (int i = 0; i < d.rows; ++i) s += "key Down\n";
    s += "shot " + (out / Name(d, t.number, ++page)).string() + "\n";
    ++shots;
  }
  return s;
}

}  // namespace

int main(int argc, char** argv) {
  std::string language = "ru", folder;
  if (argc == 5 && std::string(argv[1]) == "--lang") {
    language = argv[2];
    folder = language == "ru" ? "" : language;
    argv += 2;
    argc -= 2;
  }
  if (argc != 3 || (language != "ru" && language != "en")) {
    std::fprintf(stderr, "usage: shoot_topics [--lang ru|en] BUILD_DIR OUT_DIR\n");
    return 2;
  }
  const fs::path build = fs::absolute(argv[1]), out = fs::absolute(argv[2]);
  const fs::path work = out / ".data";
  std::error_code ec;
  fs::remove_all(work, ec);
  fs::create_directories(out);
  fs::copy(build / "data", work, fs::copy_options::recursive, ec);
  if (ec) {
    std::fprintf(stderr, "shoot_topics: %s: %s\n", (build / "data").c_str(), ec.message().c_str());
    return 1;
  }
  const fs::path set = work / folder;
  int shots = 0;
  for (const Document& d : DOCUMENTS) {
    std::string bytes, error;
    std::vector<docs::TopicRecord> topics;
    if (!ReadWhole(set / d.file, bytes) || !docs::ReadDocumentFile(bytes, topics, error)) {
      std::fprintf(stderr, "shoot_topics: %s cannot be read %s\n", d.file, error.c_str());
      return 1;
    }
    for (const docs::TopicRecord& t : topics) {
      if (t.text.empty()) continue;  // a filler between numbers
      const Opening o = OpeningOf(d, t.number);
      std::vector<docs::TopicRecord> edited = topics;
      edited[size_t(o.position) - 1] = t;
      edited[size_t(o.position) - 1].number = topics[size_t(o.position) - 1].number;
      std::ofstream(set / d.file, std::ios::binary | std::ios::trunc)
          << docs::DocumentFileBytes(edited);
      const fs::path script = work / "script.txt";
      std::ofstream(script, std::ios::binary | std::ios::trunc) << Script(d, t, o, out, shots);
      const std::string command = Quoted((build / "bourse-headless").string()) + " --data " +
                                  Quoted(work.string()) + " --lang " + language + " " +
                                  Quoted(script.string());
      if (std::system(command.c_str()) != 0) {
        std::fprintf(stderr, "shoot_topics: %s topic %d: the run failed\n", d.file, t.number);
        return 1;
      }
    }
    std::ofstream(set / d.file, std::ios::binary | std::ios::trunc) << bytes;
  }
  fs::remove_all(work, ec);
  std::printf("%d shots in %s\n", shots, out.c_str());
  return 0;
}
