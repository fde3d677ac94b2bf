/*
 * Works out what an installed tree should hold, and runs the commands that the install and package
 * tests depend on. The expected set is partly fixed and partly derived from a data directory.
 * FilesUnder lists that directory just as the tests list a tree, so both sides compare as paths
 * relative to their root. Commands are plain shell strings: paths go through Quoted, then Shell
 * runs the whole and returns its exit code.
 */
#include "tests/install/installed_files.h"

#include <sys/wait.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "lang/language.h"

namespace install {

namespace fs = std::filesystem;

std::set<std::string> ExpectedFiles(const fs::path& dataDir) {
  std::set<std::string> files = {
      "games/bourse",
      "games/bourse-headless",
      "share/applications/bourse.desktop",
      "share/man/man6/bourse.6.gz",
      "share/man/man6/bourse-headless.6.gz",
      "share/doc/bourse/JOURNAL.md",
      "share/doc/bourse/README.md",
      "share/doc/bourse/copyright",
      "share/doc/bourse/changelog.gz",
      "share/lintian/overrides/bourse",
  };
  for (int size : ICON_SIZES) {
    const std::string square = std::to_string(size) + "x" + std::to_string(size);
    files.insert("share/icons/hicolor/" + square + "/apps/bourse.png");
  }
  // Each language's set: the data directory's own files, and a
  // translation's in its folder.
  for (const std::string& name : FilesUnder(dataDir)) {
    // A name "a/b.dat" has the folder "a" and counts only if that equals some language's
    // dataFolder; a top-level file has an empty folder and counts anyway. Files ending in .trm are
    // left out in either case.
    const fs::path path(name);
    const std::string folder = path.parent_path().string();
    bool set = folder.empty();
    for (const lang::LanguageInfo& l : lang::LANGUAGES) set |= folder == l.dataFolder;
    if (set && path.extension() != ".trm") files.insert("share/bourse/" + name);
  }
  return files;
}

std::set<std::string> FilesUnder(const fs::path& root) {
  std::set<std::string> files;
  for (const fs::directory_entry& e : fs::recursive_directory_iterator(root)) {
    if (e.is_regular_file()) files.insert(fs::relative(e.path(), root).string());
  }
  return files;
}

fs::path MakeTempDirectory(const std::string& stem) {
  std::string pattern = (fs::temp_directory_path() / (stem + "XXXXXX")).string();
  // mkdtemp writes the real name over the six X's in place, so pattern holds the created path
  // afterwards. The directory is open to its owner alone until the caller widens it.
  if (!mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp " + pattern);
  return pattern;
}

int Shell(const std::string& command) {
  const int status = std::system(command.c_str());
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::string Quoted(const std::string& s) {
  std::string q = "'";
  // A quote cannot be escaped inside single quotes, so it closes them, adds \' and opens them
  // again: it's becomes 'it'\''s'.
  for (char c : s) q += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return q + "'";
}

std::string ReadText(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream s;
  // A file that cannot be opened yields an empty string, the same as an empty file.
  s << in.rdbuf();
  return s.str();
}

}  // namespace install
