// Data files a user has damaged or replaced: each ends the program with a
// clear line naming the file and a failing exit status, before the title
// where start-up can tell, never a broken board that looks like success, a
// hang or a crash.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "tests/scenario/headless_run.h"

namespace scenario {
namespace {

namespace fs = std::filesystem;

using Damage = std::function<void(const fs::path&)>;

void Write(const fs::path& file, const std::string& bytes) {
  std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
}
Damage Removed() {
  return [](const fs::path& f) { fs::remove(f); };
}
Damage CutTo(size_t bytes) {
  return [bytes](const fs::path& f) { fs::resize_file(f, bytes); };
}
Damage AFifo() {
  return [](const fs::path& f) {
    fs::remove(f);
    ASSERT_EQ(mkfifo(f.c_str(), 0600), 0);
  };
}
Damage DevZero() {
  return [](const fs::path& f) {
    fs::remove(f);
    fs::create_symlink("/dev/zero", f);
  };
}
Damage Huge() {  // larger than the whole heap
  return [](const fs::path& f) { Write(f, std::string(500000, '\x01')); };
}

constexpr size_t PICTURE_HEADER = 2048;

TEST(DamagedData, EachEndsWithALineThatNamesTheFile) {
  struct Case {
    const char* file;
    const char* damage;
    Damage apply;
    int exitCode;
    const char* out;  // standard output
    const char* err;  // standard error
    bool beforeTitle;
  } cases[] = {
      {"birdga.pic", "missing", Removed(), 1, "Файл birdga.pic не найден\n", "", true},
      {"birdga.pic", "empty", CutTo(0), 1, "Файл birdga.pic повреждён\n", "", true},
      {"birdga.pic", "shorter than its header", CutTo(100), 1, "Файл birdga.pic повреждён\n", "",
       true},
      {"birdga.pic", "only its header", CutTo(PICTURE_HEADER), 1, "Файл birdga.pic повреждён\n", "",
       true},
      {"birdga.pic", "a FIFO", AFifo(), 1, "Файл birdga.pic не найден\n", "", true},
      {"exch.pic", "cut short", CutTo(PICTURE_HEADER + 1000), 1, "Файл exch.pic повреждён\n", "",
       true},
      {"exch.pic", "/dev/zero", DevZero(), 1, "Файл exch.pic не найден\n", "", true},
      {"exch.pic", "too large for memory", Huge(), 1, "Не хватает памяти для файла exch.pic\n", "",
       true},
      {"message.txt", "missing", Removed(), 1, "Файл message.txt не найден\n", "", true},
      {"message.txt", "a FIFO", AFifo(), 1, "Файл message.txt не найден\n", "", true},
      {"message.txt", "/dev/zero", DevZero(), 1, "Файл message.txt не найден\n", "", true},
      {"ega!font.fnt", "missing", Removed(), 1, "Файл ega!font.fnt не найден\n", "", true},
      {"ega!font.fnt", "empty", CutTo(0), 1, "Файл ega!font.fnt повреждён\n", "", true},
      {"ega!font.fnt", "a glyph row short", CutTo(3583), 1, "Файл ega!font.fnt повреждён\n", "",
       true},
      {"ega!font.fnt", "/dev/zero", DevZero(), 1, "Файл ega!font.fnt не найден\n", "", true},
      {"ega!font.fnt", "too large for memory", Huge(), 203, "", "Runtime error 203: ega!font.fnt\n",
       false},
      {"RussFont.Fnt", "too large for memory", Huge(), 203, "", "Runtime error 203: RussFont.Fnt\n",
       false},
      {"RussFont.Fnt", "missing", Removed(), 2, "", "Runtime error 2: RussFont.Fnt\n", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.file) + " " + c.damage);
    Scratch scratch;
    c.apply(scratch.data() / c.file);
    const RunResult run = scratch.Run("shot title.png\nkey Space\nshot board.png\n");
    EXPECT_EQ(run.exitCode, c.exitCode);
    EXPECT_EQ(run.out, c.out);
    EXPECT_EQ(run.err, c.err);
    if (c.beforeTitle) {
      EXPECT_FALSE(fs::exists(scratch.file("title.png")));
    }
    EXPECT_FALSE(fs::exists(scratch.file("board.png")));
    EXPECT_EQ(scratch.TemporaryFiles(), std::vector<std::string>{});
  }
}

// Every message line as long as the file allows: each label and button face
// is cut to its room and nothing is drawn over the next column or the
// command panel.
TEST(DamagedData, LongMessageLinesStayInTheirPlaces) {
  Scratch plain, longLines;
  std::string file;
  for (int n = 1; n <= 40; ++n) file += std::string(70, char('A' + n % 26)) + "\r\n";
  Write(longLines.data() / "message.txt", file);
  const std::string script = "key Space\nshot board.png\nkey Enter\nshot offers.png\n";
  ASSERT_EQ(plain.Run(script).exitCode, 0);
  ASSERT_EQ(longLines.Run(script).exitCode, 0);
  for (const char* shot : {"board.png", "offers.png"}) {
    SCOPED_TRACE(shot);
    const Screenshot a = plain.Shot(shot), b = longLines.Shot(shot);
    // The command panel and the desk right of the trading window.
    for (int y = 0; y < 350; ++y) {
      for (int x = 550; x < 640; ++x) ASSERT_EQ(a.at(x, y), b.at(x, y)) << x << "," << y;
    }
  }
  // Grid lines of the trading table where the long headings would cross
  // them: the quantity, price and mode columns' edges.
  const Screenshot board = longLines.Shot("board.png");
  for (int x : {24 + 285, 24 + 353}) {
    for (int y = 165 + 36; y <= 165 + 44; ++y) EXPECT_EQ(board.at(x, y), 15) << x << "," << y;
  }
}

}  // namespace
}  // namespace scenario
