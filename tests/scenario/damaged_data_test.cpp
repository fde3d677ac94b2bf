// Data files a user has damaged or replaced: each ends the program with a
// clear line naming the file and a failing exit status, before the title
// where start-up can tell, never a broken board that looks like success, a
// hang or a crash.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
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
Damage CutBy(size_t bytes) {
  return [bytes](const fs::path& f) { fs::resize_file(f, fs::file_size(f) - bytes); };
}
Damage AFifo() {
  return [](const fs::path& f) {
    fs::remove(f);
    ASSERT_EQ(mkfifo(f.c_str(), 0600), 0);
  };
}
Damage ADirectory() {
  return [](const fs::path& f) {
    fs::remove(f);
    fs::create_directory(f);
  };
}
Damage ALinkTo(const char* target) {
  return [target](const fs::path& f) {
    fs::remove(f);
    fs::create_symlink(target, f);
  };
}
Damage Huge() {  // larger than the whole heap
  return [](const fs::path& f) { Write(f, std::string(500000, '\x01')); };
}
// The file as it was, then a hole of 10 GiB: nothing of it on the disk.
Damage HugeSparse() {
  return [](const fs::path& f) { fs::resize_file(f, fs::file_size(f) + (uintmax_t{10} << 30)); };
}
// A document whose count claims every topic there can be: `padded`, with
// room in the file for its tables (then they are too large for memory).
Damage AllTopics(bool padded) {
  return [padded](const fs::path& f) {
    std::string bytes = ReadText(f);
    bytes[0] = bytes[1] = '\xFF';
    if (padded) bytes.resize(2 + 7 * 65535 + 5, '\0');
    Write(f, bytes);
  };
}

constexpr size_t PICTURE_HEADER = 2048;
// Checked at the title's key, not before the title.
const std::set<std::string> GAME_FILES = {"RussFont.Fnt", "help.dat", "main.dat", "screen.tpc"};
const std::string NOT_FOUND = "не найден", DAMAGED = "повреждён";

// Each file the game reads, each way a user or a packager can break it: the
// program ends before any game is played with exit status 1 and one line
// naming the file (stdout, in text mode), before the title for what the
// title needs, at the title's key for the rest; where the exchange picture
// is missing, the directory holds no game data, as bourse says it (stderr).
TEST(DamagedData, EachEndsBeforeAnyGameWithALineThatNamesTheFile) {
  struct Case {
    const char* file;
    const char* damage;
    Damage apply;
    std::string message;  // "не найден", "повреждён", or the whole line
  };
  const std::string noGameData = "no game data";
  const std::string noMemory = "Не хватает памяти для файла ";
  const Case cases[] = {
      {"birdga.pic", "missing", Removed(), NOT_FOUND},
      {"birdga.pic", "empty", CutTo(0), DAMAGED},
      {"birdga.pic", "shorter than its header", CutTo(100), DAMAGED},
      {"birdga.pic", "only its header", CutTo(PICTURE_HEADER), DAMAGED},
      {"birdga.pic", "a FIFO", AFifo(), NOT_FOUND},
      {"birdga.pic", "a directory", ADirectory(), NOT_FOUND},
      {"birdga.pic", "a link to nowhere", ALinkTo("nowhere.pic"), NOT_FOUND},
      {"birdga.pic", "huge and sparse", HugeSparse(), noMemory + "birdga.pic"},
      {"exch.pic", "cut short", CutTo(PICTURE_HEADER + 1000), DAMAGED},
      {"exch.pic", "too large for memory", Huge(), noMemory + "exch.pic"},
      {"exch.pic", "missing", Removed(), noGameData},
      {"exch.pic", "/dev/zero", ALinkTo("/dev/zero"), noGameData},
      {"exch.pic", "a directory", ADirectory(), noGameData},
      {"message.txt", "missing", Removed(), NOT_FOUND},
      {"message.txt", "a FIFO", AFifo(), NOT_FOUND},
      {"message.txt", "/dev/zero", ALinkTo("/dev/zero"), NOT_FOUND},
      {"message.txt", "a directory", ADirectory(), NOT_FOUND},
      {"message.txt", "huge and sparse", HugeSparse(), DAMAGED},
      {"message.txt", "too large to be one", Huge(), DAMAGED},
      {"ega!font.fnt", "missing", Removed(), NOT_FOUND},
      {"ega!font.fnt", "empty", CutTo(0), DAMAGED},
      {"ega!font.fnt", "a glyph row short", CutTo(3583), DAMAGED},
      {"ega!font.fnt", "/dev/zero", ALinkTo("/dev/zero"), NOT_FOUND},
      {"ega!font.fnt", "a directory", ADirectory(), NOT_FOUND},
      {"ega!font.fnt", "too large for memory", Huge(), DAMAGED},
      {"ega!font.fnt", "huge and sparse", HugeSparse(), DAMAGED},
      {"RussFont.Fnt", "missing", Removed(), NOT_FOUND},
      {"RussFont.Fnt", "empty", CutTo(0), DAMAGED},
      {"RussFont.Fnt", "cut short", CutBy(100), DAMAGED},
      {"RussFont.Fnt", "a FIFO", AFifo(), NOT_FOUND},
      {"RussFont.Fnt", "/dev/zero", ALinkTo("/dev/zero"), NOT_FOUND},
      {"RussFont.Fnt", "a directory", ADirectory(), NOT_FOUND},
      {"RussFont.Fnt", "too large for memory", Huge(), DAMAGED},
      {"RussFont.Fnt", "huge and sparse", HugeSparse(), DAMAGED},
      {"help.dat", "missing", Removed(), NOT_FOUND},
      {"help.dat", "empty", CutTo(0), DAMAGED},
      {"help.dat", "cut to a byte", CutTo(1), DAMAGED},
      {"help.dat", "its last topic cut short", CutBy(40), DAMAGED},
      {"help.dat", "a FIFO", AFifo(), NOT_FOUND},
      {"help.dat", "/dev/zero", ALinkTo("/dev/zero"), NOT_FOUND},
      {"help.dat", "a directory", ADirectory(), NOT_FOUND},
      {"help.dat", "claiming 65,535 topics", AllTopics(false), DAMAGED},
      {"help.dat", "claiming 65,535 topics, with room for them", AllTopics(true),
       noMemory + "help.dat"},
      {"main.dat", "missing", Removed(), NOT_FOUND},
      {"main.dat", "its last topic cut short", CutBy(40), DAMAGED},
      {"main.dat", "a directory", ADirectory(), NOT_FOUND},
      {"screen.tpc", "missing", Removed(), NOT_FOUND},
      {"screen.tpc", "empty", CutTo(0), DAMAGED},
      {"screen.tpc", "cut short", CutTo(100), DAMAGED},
      {"screen.tpc", "a FIFO", AFifo(), NOT_FOUND},
      {"screen.tpc", "a directory", ADirectory(), NOT_FOUND},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.file) + " " + c.damage);
    Scratch scratch;
    c.apply(scratch.data() / c.file);
    const RunResult run = scratch.Run("shot title.png\nkey Space\nshot board.png\n");
    EXPECT_EQ(run.exitCode, 1);
    if (c.message == noGameData) {
      EXPECT_EQ(run.out, "");
      EXPECT_EQ(run.err, "bourse-headless: no game data (exch.pic) in " + scratch.data().string() +
                             ", the directory --data names\n");
    } else {
      const bool word = c.message == NOT_FOUND || c.message == DAMAGED;
      EXPECT_EQ(run.out,
                (word ? "Файл " + std::string(c.file) + " " + c.message : c.message) + "\n");
      EXPECT_EQ(run.err, "");
    }
    EXPECT_EQ(fs::exists(scratch.file("title.png")), GAME_FILES.contains(c.file));
    EXPECT_FALSE(fs::exists(scratch.file("board.png")));
    EXPECT_EQ(scratch.TemporaryFiles(), std::vector<std::string>{});
  }
}

// What is no fault plays on: a data file as a link to the real one, an
// empty message file (windows without titles), a document or picture
// followed by a hole the game never reads.
TEST(DamagedData, WhatIsNoFaultPlaysOn) {
  struct Case {
    const char* file;
    const char* change;
    Damage apply;
  } cases[] = {
      {"exch.pic", "a link to a copy", ALinkTo("exch-copy.pic")},
      {"message.txt", "empty", CutTo(0)},
      {"help.dat", "huge and sparse", HugeSparse()},
      {"screen.tpc", "huge and sparse", HugeSparse()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.file) + " " + c.change);
    Scratch scratch;
    fs::copy_file(scratch.data() / "exch.pic", scratch.data() / "exch-copy.pic");
    c.apply(scratch.data() / c.file);
    const RunResult run = scratch.Run(PAST_TITLE + std::string("key F1\nshot help.png\n"));
    EXPECT_EQ(run.exitCode, 0) << run.out << run.err;
    EXPECT_EQ(run.out + run.err, "");
    EXPECT_TRUE(fs::exists(scratch.file("help.png")));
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
