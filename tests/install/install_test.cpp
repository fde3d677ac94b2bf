// The game as `cmake --install` lays it out: every file in its place, a
// licence for each, the installed programs telling theirs and where they
// look, and the installed bourse-headless played by a user who cannot write
// the installed tree, from a directory of its own, the data found by the
// program itself and the temporary files kept out of the installation.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "tests/install/installed_files.h"
#include "tests/scenario/headless_run.h"

namespace install {
namespace {

namespace fs = std::filesystem;

// The user the tests run the installed game as when they run as root, for
// whom nothing is read-only.
constexpr uid_t NOBODY = 65534;

// `cmake --install` of this build into a fresh prefix, removed at the end.
class InstalledTree {
 public:
  InstalledTree() : root_(MakeTempDirectory("bourse-install-")) {
    // Others may look in: the game may run as another user.
    fs::permissions(root_, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                               fs::perms::others_read | fs::perms::others_exec);
    status_ = Shell(Quoted(CMAKE_COMMAND) + " --install " + Quoted(BOURSE_BINARY_DIR) +
                    " --prefix " + Quoted(prefix().string()) + " >" +
                    Quoted((root_ / "install.log").string()) + " 2>&1");
  }
  ~InstalledTree() {
    std::error_code ec;
    for (const fs::directory_entry& e : fs::recursive_directory_iterator(root_, ec)) {
      if (e.is_directory()) fs::permissions(e.path(), fs::perms::owner_all, fs::perm_options::add);
    }
    fs::remove_all(root_, ec);
  }
  InstalledTree(const InstalledTree&) = delete;
  InstalledTree& operator=(const InstalledTree&) = delete;

  bool ok() const { return status_ == 0; }
  std::string log() const { return ReadText(root_ / "install.log"); }
  const fs::path& root() const { return root_; }
  fs::path prefix() const { return root_ / "prefix"; }
  fs::path data() const { return prefix() / "share/bourse"; }

 private:
  fs::path root_;
  int status_ = -1;
};

// A PNG's width and height, from its header.
std::pair<int, int> PngSize(const fs::path& path) {
  const std::string bytes = ReadText(path);
  if (bytes.size() < 24 || bytes.compare(1, 3, "PNG") != 0) return {0, 0};
  auto word = [&](size_t at) {
    return (static_cast<uint8_t>(bytes[at]) << 24) | (static_cast<uint8_t>(bytes[at + 1]) << 16) |
           (static_cast<uint8_t>(bytes[at + 2]) << 8) | static_cast<uint8_t>(bytes[at + 3]);
  };
  return {word(16), word(20)};
}

TEST(InstalledTree, HoldsEveryFileInItsPlace) {
  const InstalledTree tree;
  ASSERT_TRUE(tree.ok()) << tree.log();
  EXPECT_EQ(FilesUnder(tree.prefix()), ExpectedFiles(BOURSE_DATA_DIR));
  for (const char* program : {"games/bourse", "games/bourse-headless"}) {
    EXPECT_EQ(access((tree.prefix() / program).c_str(), X_OK), 0) << program;
  }
  for (int size : ICON_SIZES) {
    const std::string square = std::to_string(size) + "x" + std::to_string(size);
    const fs::path icon = tree.prefix() / "share/icons/hicolor" / square / "apps/bourse.png";
    EXPECT_EQ(PngSize(icon), std::make_pair(size, size)) << icon;
  }
  const std::string entry = ReadText(tree.prefix() / "share/applications/bourse.desktop");
  for (const char* line : {"Exec=bourse\n", "Icon=bourse\n", "Categories=Game;StrategyGame;\n"}) {
    EXPECT_NE(entry.find(line), std::string::npos) << line;
  }
}

// A paragraph of a machine-readable copyright file: each field's value, its
// continuation lines joined with "\n".
using Paragraph = std::map<std::string, std::string>;

std::vector<Paragraph> Paragraphs(const std::string& text) {
  std::vector<Paragraph> paragraphs(1);
  std::istringstream in(text);
  std::string line, field;
  while (std::getline(in, line)) {
    if (line.empty()) {
      if (!paragraphs.back().empty()) paragraphs.emplace_back();
    } else if (line[0] == ' ' || line[0] == '\t') {
      paragraphs.back()[field] += "\n" + line;
    } else {
      const size_t colon = line.find(':');
      field = line.substr(0, colon);
      const size_t value =
          line.find_first_not_of(' ', colon == std::string::npos ? colon : colon + 1);
      paragraphs.back()[field] = value == std::string::npos ? "" : line.substr(value);
    }
  }
  if (paragraphs.back().empty()) paragraphs.pop_back();
  return paragraphs;
}

std::string Value(const Paragraph& p, const std::string& field) {
  const auto it = p.find(field);
  return it == p.end() ? std::string() : it->second;
}

// A licence's short name, the first line of its field.
std::string ShortName(const Paragraph& p) {
  const std::string licence = Value(p, "License");
  return licence.substr(0, licence.find('\n'));
}

bool HasText(const Paragraph& p) {
  return Value(p, "License").find('\n') != std::string::npos;
}

// Where the sources this build was made from are.
fs::path SourceDirectory() {
  const std::string cache = ReadText(fs::path(BOURSE_BINARY_DIR) / "CMakeCache.txt");
  const std::string key = "\nCMAKE_HOME_DIRECTORY:INTERNAL=";
  const size_t at = cache.find(key);
  if (at == std::string::npos) return {};
  const size_t from = at + key.size();
  return fs::path(cache.substr(from, cache.find('\n', from) - from));
}

// "2026 " or "2026-2027 " at the start of a copyright line.
bool StartsWithYears(std::string_view line) {
  auto year = [&line](size_t at) {
    return line.size() >= at + 4 && line.substr(at, 2) == "20" &&
           std::isdigit(static_cast<unsigned char>(line[at + 2])) &&
           std::isdigit(static_cast<unsigned char>(line[at + 3]));
  };
  if (!year(0)) return false;
  const size_t end = line.size() > 4 && line[4] == '-' && year(5) ? 9 : 4;
  return line.size() > end && line[end] == ' ';
}

// Every file the copyright file names, "*" included, has a copyright and a
// licence whose text is there; the project's own files are GPL-2+, and each
// other pattern still names something in the sources.
TEST(InstalledTree, NamesALicenceForEveryFile) {
  const InstalledTree tree;
  ASSERT_TRUE(tree.ok()) << tree.log();
  const std::vector<Paragraph> paragraphs =
      Paragraphs(ReadText(tree.prefix() / "share/doc/bourse/copyright"));
  ASSERT_FALSE(paragraphs.empty());
  EXPECT_EQ(Value(paragraphs[0], "Format"),
            "https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/");
  std::set<std::string> texts;  // the licences given in paragraphs of their own
  for (const Paragraph& p : paragraphs) {
    if (!p.count("Files") && HasText(p)) texts.insert(ShortName(p));
  }
  const fs::path sources = SourceDirectory();
  ASSERT_TRUE(fs::exists(sources / "COPYING")) << sources;
  bool everything = false;
  for (const Paragraph& p : paragraphs) {
    if (!p.count("Files")) continue;
    SCOPED_TRACE("Files: " + Value(p, "Files"));
    const std::string licence = ShortName(p), copyright = Value(p, "Copyright");
    EXPECT_FALSE(copyright.empty());
    EXPECT_TRUE(HasText(p) || texts.count(licence))
        << "no text for the licence '" << licence << "'";
    std::istringstream patterns(Value(p, "Files"));
    for (std::string pattern; patterns >> pattern;) {
      if (pattern == "*") {
        everything = true;
        EXPECT_EQ(licence, "GPL-2+");
        EXPECT_TRUE(StartsWithYears(copyright)) << copyright;
      } else if (pattern.ends_with("/*")) {
        EXPECT_FALSE(fs::is_empty(sources / pattern.substr(0, pattern.size() - 2))) << pattern;
      } else {
        EXPECT_TRUE(fs::exists(sources / pattern)) << pattern;
      }
    }
  }
  EXPECT_TRUE(everything) << "no Files: * paragraph";
}

// The installed game gives its licence as GNU programs do, and lists only
// the places an installed game has: the current directory and its
// installed data, no build's data directory beside the program.
TEST(InstalledGame, TellsItsLicenceAndWhereItLooks) {
  const InstalledTree tree;
  ASSERT_TRUE(tree.ok()) << tree.log();
  const fs::path bourse = tree.prefix() / "games/bourse";
  ASSERT_EQ(Shell(Quoted(bourse.string()) + " --version >" + Quoted((tree.root() / "v").string())),
            0);
  const std::string version = ReadText(tree.root() / "v");
  EXPECT_EQ(version.rfind("bourse " BOURSE_VERSION "\n", 0), 0u) << version;
  EXPECT_NE(version.find("\nLicense GPLv2+: GNU GPL version 2 or later <"), std::string::npos)
      << version;

  const fs::path here = fs::canonical(tree.root());
  ASSERT_EQ(Shell("cd " + Quoted(here.string()) + " && " + Quoted(bourse.string()) + " --help >h"),
            0);
  const std::string help = ReadText(here / "h");
  EXPECT_NE(help.find(":\n  " + here.string() + "\n  " + fs::canonical(tree.data()).string() +
                      "\nThe game runs"),
            std::string::npos)
      << help;
}

// Past the title, one month, its offers, the price chart opened and closed
// (kept in a temporary file at this heap), then the end: F10, the answer,
// the report, and F10 again, after which nothing more is carried out.
constexpr const char* PLAY =
    "shot title.png\n"
    "key Space\n"
    "key Enter\n"
    "state month.json\n"
    "key Space\n"
    "shot board.png\n"
    "key F4\n"
    "state chart.json\n"
    "key Esc\n"
    "shot closed.png\n"
    "key F10\n"
    "text Д\n"
    "state report.json\n"
    "key F10\n"
    "shot after.png\n";
constexpr const char* SMALL_HEAP = "200000";

struct timespec ModifiedAt(const fs::path& path) {
  struct stat st {};
  stat(path.c_str(), &st);
  return st.st_mtim;
}

TEST(InstalledGame, PlaysFromAReadOnlyInstallation) {
  const InstalledTree tree;
  ASSERT_TRUE(tree.ok()) << tree.log();
  const fs::path run = tree.root() / "run";  // where the player starts it
  const fs::path tmp = tree.root() / "tmp";  // the system's temporary directory
  fs::create_directories(run);
  fs::create_directories(tmp);
  std::ofstream(run / "play.txt", std::ios::binary) << PLAY;

  // Read-only for the player: as root, by playing as nobody; otherwise by
  // taking the write permission off the data directory.
  std::string as;
  if (geteuid() == 0) {
    as = "setpriv --reuid=" + std::to_string(NOBODY) + " --regid=" + std::to_string(NOBODY) +
         " --clear-groups ";
    for (const fs::path& dir : {run, tmp}) ASSERT_EQ(chown(dir.c_str(), NOBODY, NOBODY), 0);
    if (Shell("setpriv --version >/dev/null 2>&1") != 0) {
      GTEST_SKIP() << "no setpriv: the installed game cannot be played as an unprivileged user";
    }
    if (Shell(as + "test -x " + Quoted((tree.prefix() / "games/bourse-headless").string()) +
              " 2>/dev/null") != 0) {
      GTEST_SKIP() << "the user nobody cannot reach " << tree.root()
                   << ": a directory above it is closed to others (set TMPDIR to one they can "
                      "enter)";
    }
  } else {
    fs::permissions(tree.data(),
                    fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                    fs::perm_options::remove);
  }
  ASSERT_NE(Shell(as + "test -w " + Quoted(tree.data().string())), 0) << "the data is writable";

  // Its data found next to itself, not in the build it came from, even when
  // started through a link from somewhere else.
  const fs::path program = tree.prefix() / "games/bourse-headless";
  fs::create_symlink(program, tree.root() / "bourse-headless");
  ASSERT_EQ(Shell(Quoted((tree.root() / "bourse-headless").string()) + " --help >" +
                  Quoted((run / "help.txt").string())),
            0);
  EXPECT_NE(
      ReadText(run / "help.txt").find("(default: " + fs::canonical(tree.data()).string() + ")"),
      std::string::npos)
      << ReadText(run / "help.txt");

  const std::set<std::string> installed = FilesUnder(tree.data());
  const struct timespec tmpBefore = ModifiedAt(tmp);
  const int code =
      Shell("cd " + Quoted(run.string()) + " && TMPDIR=" + Quoted(tmp.string()) + " " + as +
            Quoted(program.string()) + " --heap " + SMALL_HEAP + " play.txt >out.txt 2>err.txt");
  ASSERT_EQ(code, 0) << ReadText(run / "err.txt");
  EXPECT_EQ(ReadText(run / "err.txt"), "");

  const scenario::Screenshot title = scenario::ReadPng(run / "title.png");
  const scenario::Screenshot board = scenario::ReadPng(run / "board.png");
  EXPECT_NE(title.pixels, board.pixels);
  EXPECT_EQ(nlohmann::json::parse(ReadText(run / "month.json"))["game"]["month"], 1);
  EXPECT_EQ(nlohmann::json::parse(ReadText(run / "chart.json"))["windows"]["current"], 11);
  EXPECT_EQ(scenario::ReadPng(run / "closed.png").pixels, board.pixels);
  EXPECT_EQ(nlohmann::json::parse(ReadText(run / "report.json"))["game"]["gameOver"], true);
  EXPECT_FALSE(fs::exists(run / "after.png")) << "the second F10 did not end the game";

  // The installation is as it was; the temporary files went to the system's
  // temporary directory and are gone from there too.
  EXPECT_EQ(FilesUnder(tree.data()), installed);
  EXPECT_TRUE(fs::is_empty(tmp));
  const struct timespec tmpAfter = ModifiedAt(tmp);
  EXPECT_TRUE(tmpAfter.tv_sec != tmpBefore.tv_sec || tmpAfter.tv_nsec != tmpBefore.tv_nsec)
      << "no temporary file was made: the heap no longer forces them";

  // The English set is installed with it and plays as well.
  std::ofstream(run / "english.txt", std::ios::binary)
      << "shot english-title.png\nkey Space\nkey F1\nstate help.json\n";
  ASSERT_EQ(Shell("cd " + Quoted(run.string()) + " && TMPDIR=" + Quoted(tmp.string()) + " " + as +
                  Quoted(program.string()) + " --lang en english.txt >out.txt 2>err.txt"),
            0)
      << ReadText(run / "err.txt");
  EXPECT_EQ(ReadText(run / "err.txt"), "");
  EXPECT_NE(scenario::ReadPng(run / "english-title.png").pixels, title.pixels);
  EXPECT_EQ(nlohmann::json::parse(ReadText(run / "help.json"))["document"]["topic"], 10);
}

}  // namespace
}  // namespace install
