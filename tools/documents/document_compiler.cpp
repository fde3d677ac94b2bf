// Compiles the UTF-8 sources of one hypertext document into its .dat file
// (code page 866, little-endian; data/documents/README.md has the source
// format).
//
//   document_compiler --width CELLS --out FILE.dat SOURCE...
//
// A SOURCE is a file or a folder, whose *.txt files are read in name order.
// CELLS is the width of the window's text area (46 for help.dat, 39 for
// main.dat). Bad sources: every error as FILE:LINE: message, exit 1, and
// nothing written.
#include <algorithm>
#include <charconv>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "tools/documents/document_build.h"
#include "tools/documents/document_file.h"
#include "tools/documents/document_source.h"

namespace {

namespace fs = std::filesystem;

constexpr int MAX_WIDTH = 78;  // cells between the frame and the screen's edge
constexpr size_t MAX_MESSAGES = 100;

int Usage() {
  std::cerr << "usage: document_compiler --width CELLS --out FILE.dat SOURCE...\n"
               "  SOURCE: a source file, or a folder whose *.txt files are read in name order\n";
  return 2;
}

// The source files, folders expanded; false with a message when one is missing.
bool SourceFiles(const std::vector<std::string>& args, std::vector<std::string>& files) {
  for (const std::string& a : args) {
    std::error_code ec;
    if (fs::is_directory(a, ec)) {
      std::vector<std::string> found;
      for (const fs::directory_entry& e : fs::directory_iterator(a, ec)) {
        if (e.is_regular_file() && e.path().extension() == ".txt") found.push_back(e.path());
      }
      if (found.empty()) {
        std::cerr << a << ": no .txt sources in this folder\n";
        return false;
      }
      std::sort(found.begin(), found.end());
      files.insert(files.end(), found.begin(), found.end());
    } else if (fs::is_regular_file(a, ec)) {
      files.push_back(a);
    } else {
      std::cerr << a << ": no such source file or folder\n";
      return false;
    }
  }
  return true;
}

bool ReadWhole(const std::string& path, std::string& content) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  content.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  return !in.bad();
}

// Writes beside the target, then renames, so a failed write leaves no half file.
bool WriteFile(const std::string& path, const std::string& bytes) {
  const std::string part = path + ".part";
  {
    std::ofstream out(part, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), std::streamsize(bytes.size()));
    if (!out.flush()) return false;
  }
  std::error_code ec;
  fs::rename(part, path, ec);
  if (ec) fs::remove(part, ec);
  return !ec;
}

}  // namespace

int main(int argc, char** argv) {
  int width = 0;
  std::string out;
  std::vector<std::string> sources;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    if (a == "--width" && i + 1 < argc) {
      const std::string v = argv[++i];
      auto [ptr, ec] = std::from_chars(v.data(), v.data() + v.size(), width);
      if (ec != std::errc() || ptr != v.data() + v.size() || width < 1 || width > MAX_WIDTH) {
        return Usage();
      }
    } else if (a == "--out" && i + 1 < argc) {
      out = argv[++i];
    } else if (a.starts_with("--")) {
      return Usage();
    } else {
      sources.push_back(a);
    }
  }
  if (width == 0 || out.empty() || sources.empty()) return Usage();

  std::vector<std::string> files;
  if (!SourceFiles(sources, files)) return 1;
  std::vector<docs::SourceTopic> topics;
  docs::Diagnostics errors;
  for (const std::string& f : files) {
    std::string content;
    if (!ReadWhole(f, content)) {
      std::cerr << f << ": cannot be read\n";
      return 1;
    }
    docs::ReadDocumentSource(f, content, topics, errors);
  }
  std::vector<docs::TopicRecord> records;
  if (errors.Empty()) records = docs::BuildDocument(topics, width, errors);
  if (errors.Empty() && records.empty()) {
    std::cerr << "document_compiler: the sources define no topic\n";
    return 1;
  }
  if (!errors.Empty()) {
    for (size_t i = 0; i < errors.messages.size() && i < MAX_MESSAGES; ++i) {
      std::cerr << errors.messages[i] << "\n";
    }
    if (errors.messages.size() > MAX_MESSAGES) {
      std::cerr << "... and " << errors.messages.size() - MAX_MESSAGES << " more errors\n";
    }
    return 1;
  }

  // What is written must read back as it was built.
  const std::string bytes = docs::DocumentFileBytes(records);
  std::vector<docs::TopicRecord> check;
  std::string error;
  if (!docs::ReadDocumentFile(bytes, check, error) || !docs::LinksReachTopics(check, error)) {
    std::cerr << "document_compiler: " << out << ": " << error << "\n";
    return 1;
  }
  if (!WriteFile(out, bytes)) {
    std::perror(("document_compiler: " + out).c_str());
    return 1;
  }
  return 0;
}
