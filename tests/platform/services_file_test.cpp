#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/dos_file.h"
#include "platform/system.h"

namespace {

namespace fs = std::filesystem;

// The process id in the directory name keeps test processes running side by side out of each
// other's files.
class DosFiles : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() / ("bourse_files_" + std::to_string(getpid()));
    fs::create_directories(dir_);
    pc::ClearExitHooks();
  }
  void TearDown() override {
    pc::ClearExitHooks();
    // OpenErrorsAreDosNumbers takes the write permission away, and without it remove_all could not
    // delete the directory's entries.
    fs::permissions(dir_, fs::perms::owner_all);
    fs::remove_all(dir_);
  }
  std::string Path(const char* name) const { return (dir_ / name).string(); }
  void Write(const char* name, const std::string& bytes) const {
    // The temporary stream is destroyed at the end of the statement, so the bytes are flushed and
    // the file closed before a test opens it.
    std::ofstream(Path(name), std::ios::binary) << bytes;
  }

  fs::path dir_;
};

// The exit code of a run-time error, with its report on stderr.
template <typename F>
std::pair<int, std::string> RunTimeError(F action) {
  testing::internal::CaptureStderr();
  // Stays -1 when the action returns normally, so a missing error fails the comparison with any
  // expected code.
  int code = -1;
  try {
    action();
  } catch (const pc::ProgramExit& e) {
    code = e.code;
  }
  return {code, testing::internal::GetCapturedStderr()};
}

TEST_F(DosFiles, OpenErrorsAreDosNumbers) {
  pc::DosFile f;
  EXPECT_EQ(pc::Reset(f, Path("missing.dat")), pc::DOS_FILE_NOT_FOUND);
  EXPECT_EQ(pc::ResetText(f, Path("nodir/message.txt")), pc::DOS_PATH_NOT_FOUND);
  EXPECT_EQ(pc::Rewrite(f, Path("nodir/win1.trm")), pc::DOS_PATH_NOT_FOUND);
  // The directory exists, so the answer is access denied and not one of the not-found numbers.
  EXPECT_EQ(pc::Reset(f, dir_.string()), pc::DOS_ACCESS_DENIED);
  EXPECT_EQ(f.handle, nullptr);
  EXPECT_EQ(pc::Erase(Path("missing.dat")), pc::DOS_FILE_NOT_FOUND);
  if (geteuid() != 0) {  // root may write anywhere
    // Names can still be looked up without the write permission, but no new entry can be made, so
    // creating win1.trm is what fails.
    fs::permissions(dir_, fs::perms::owner_read | fs::perms::owner_exec);
    EXPECT_EQ(pc::Rewrite(f, Path("win1.trm")), pc::DOS_ACCESS_DENIED);
  }
}

// A FIFO would block the open until a writer came and a device never ends:
// neither is a data file.
TEST_F(DosFiles, OnlyRegularFilesOpen) {
  ASSERT_EQ(mkfifo(Path("message.txt").c_str(), 0600), 0);
  fs::create_symlink("/dev/zero", Path("ega!font.fnt"));
  Write("exch.pic", "PIC");
  fs::create_symlink(Path("exch.pic"), Path("linked.pic"));  // a link to a file is that file
  pc::DosFile f;
  // The upper-case spelling reaches the FIFO through the lookup that ignores case, which has to
  // refuse it as well.
  for (const char* name : {"message.txt", "ega!font.fnt", "MESSAGE.TXT"}) {
    SCOPED_TRACE(name);
    EXPECT_EQ(pc::ResetText(f, Path(name)), pc::DOS_FILE_NOT_FOUND);
    EXPECT_EQ(pc::Reset(f, Path(name)), pc::DOS_FILE_NOT_FOUND);
    EXPECT_FALSE(pc::FileExists(Path(name)));
  }
  EXPECT_EQ(pc::Rewrite(f, Path("message.txt")), pc::DOS_FILE_NOT_FOUND);
  EXPECT_EQ(f.handle, nullptr);
  ASSERT_EQ(pc::Reset(f, Path("linked.pic")), 0);
  pc::Close(f);
}

// Created only where nothing of the name exists: another user's file or
// link in a shared place is never written through.
TEST_F(DosFiles, RewriteNewCreatesOnlyANewFileOfItsOwner) {
  pc::DosFile f;
  ASSERT_EQ(pc::RewriteNew(f, Path("win1.trm")), 0);
  pc::BlockWrite(f, "ab", 2);
  pc::Close(f);
  EXPECT_EQ(fs::status(Path("win1.trm")).permissions() & fs::perms::all,
            fs::perms::owner_read | fs::perms::owner_write);
  // The refused second call must leave the file as it was, so its size is still the 2 bytes
  // written above.
  EXPECT_EQ(pc::RewriteNew(f, Path("win1.trm")), pc::DOS_FILE_EXISTS);
  EXPECT_EQ(fs::file_size(Path("win1.trm")), 2u);

  Write("victim", "keep");
  fs::create_symlink(Path("victim"), Path("win2.trm"));
  // A link whose target is missing still occupies the name. Following it would create "nowhere",
  // which is checked below.
  fs::create_symlink(Path("nowhere"), Path("win3.trm"));
  EXPECT_EQ(pc::RewriteNew(f, Path("win2.trm")), pc::DOS_FILE_EXISTS);
  EXPECT_EQ(pc::RewriteNew(f, Path("win3.trm")), pc::DOS_FILE_EXISTS);
  EXPECT_EQ(f.handle, nullptr);
  EXPECT_EQ(fs::file_size(Path("victim")), 4u);
  EXPECT_FALSE(fs::exists(Path("nowhere")));
}

TEST_F(DosFiles, ByteFileRoundTripWithSeekSizeAndPosition) {
  pc::DosFile f;
  ASSERT_EQ(pc::Rewrite(f, Path("win10.trm")), 0);
  pc::BlockWrite(f, "abcdef", 6);
  EXPECT_EQ(pc::FileSize(f), 6u);
  EXPECT_EQ(pc::FilePos(f), 6u);
  // From position 2 the read takes "cde" and stops at 5. The write then puts X over the f and Y
  // behind it, so six bytes grow to the seven of "abcdeXY".
  pc::Seek(f, 2);
  char buffer[8] = {};
  pc::BlockRead(f, buffer, 3);  // a read right after a write
  EXPECT_STREQ(buffer, "cde");
  pc::BlockWrite(f, "XY", 2);  // and a write right after a read
  pc::Close(f);
  EXPECT_EQ(f.handle, nullptr);

  ASSERT_EQ(pc::Reset(f, Path("WIN10.TRM")), 0);  // DOS names know no case
  size_t got = 0;
  char all[16] = {};
  // Sixteen bytes are asked for and seven arrive. Passing the count pointer is what makes a short
  // read acceptable.
  pc::BlockRead(f, all, sizeof all, &got);
  EXPECT_EQ(got, 7u);
  EXPECT_STREQ(all, "abcdeXY");
  EXPECT_TRUE(pc::Eof(f));
  pc::Close(f);
  EXPECT_TRUE(pc::FileExists(Path("win10.trm")));
  EXPECT_EQ(pc::Erase(Path("win10.trm")), 0);
  EXPECT_FALSE(pc::FileExists(Path("win10.trm")));
}

// A size past 32 bits (a sparse file of gigabytes) is the largest a DOS size
// can say, not its low 32 bits, which could be anything.
TEST_F(DosFiles, ASizePast32BitsIsTheLargest) {
  Write("huge.dat", "abc");
  fs::resize_file(Path("huge.dat"), (uintmax_t{1} << 32) + 3);
  pc::DosFile f;
  ASSERT_EQ(pc::Reset(f, Path("huge.dat")), 0);
  EXPECT_EQ(pc::FileSize(f), UINT32_MAX);
  pc::Close(f);
}

// An existing file is only read, even where it could be written: a data file
// never takes a message or a stray write.
TEST_F(DosFiles, ExistingFilesOpenForReadingOnly) {
  Write("help.dat", "HELP");
  pc::DosFile f;
  ASSERT_EQ(pc::Reset(f, Path("help.dat")), 0);
  EXPECT_EQ(fcntl(fileno(f.handle), F_GETFL) & O_ACCMODE, O_RDONLY);
  auto [code, report] = RunTimeError([&] { pc::BlockWrite(f, "x", 1); });
  EXPECT_EQ(code, pc::DOS_NOT_OPEN_FOR_OUTPUT);
  pc::Close(f);
  ASSERT_EQ(pc::ResetText(f, Path("help.dat")), 0);
  EXPECT_EQ(fcntl(fileno(f.handle), F_GETFL) & O_ACCMODE, O_RDONLY);
  pc::Close(f);
  EXPECT_EQ(fs::file_size(Path("help.dat")), 4u);
}

TEST_F(DosFiles, ReadOnlyFileOpensForReading) {
  Write("exch.pic", "PIC");
  fs::permissions(Path("exch.pic"), fs::perms::owner_read);
  pc::DosFile f;
  ASSERT_EQ(pc::Reset(f, Path("exch.pic")), 0);
  char buffer[3];
  pc::BlockRead(f, buffer, 3);
  // Root is not bound by the file's permissions, so the refusal can only be expected of other
  // users.
  if (geteuid() != 0) {
    auto [code, report] = RunTimeError([&] { pc::BlockWrite(f, "x", 1); });
    EXPECT_EQ(code, pc::DOS_NOT_OPEN_FOR_OUTPUT);
    EXPECT_EQ(report, "Runtime error 105: " + Path("exch.pic") + "\n");
  }
  pc::Close(f);
}

TEST_F(DosFiles, FailuresOnAnOpenFileAreRunTimeErrorsThatRunTheExitHooks) {
  Write("help.dat", "12345");
  int hooks = 0;
  pc::AddExitHook([&] { ++hooks; });
  pc::DosFile f;
  ASSERT_EQ(pc::Reset(f, Path("help.dat")), 0);
  char buffer[10];
  size_t got = 0;
  pc::BlockRead(f, buffer, 10, &got);  // a short read reported, not fatal
  EXPECT_EQ(got, 5u);
  pc::Seek(f, 0);
  // The same short read without a count pointer: 5 of 10 bytes ends the program with error 100.
  auto [code, report] = RunTimeError([&] { pc::BlockRead(f, buffer, 10); });
  EXPECT_EQ(code, 100);
  EXPECT_EQ(report, "Runtime error 100: " + Path("help.dat") + "\n");
  EXPECT_EQ(hooks, 1);
  pc::Close(f);

  // A file that was never opened gives 103 on each of these calls, instead of reaching a null
  // handle.
  pc::DosFile closed;
  EXPECT_EQ(RunTimeError([&] { pc::BlockRead(closed, buffer, 1); }).first, 103);
  EXPECT_EQ(RunTimeError([&] { pc::Close(closed); }).first, 103);
  EXPECT_EQ(RunTimeError([&] { pc::Seek(closed, 0); }).first, 103);

  pc::DosFile text;
  // ResetText opens for reading only, so the write gives 105 even though the file's permissions
  // would allow it.
  ASSERT_EQ(pc::ResetText(text, Path("help.dat")), 0);
  EXPECT_EQ(RunTimeError([&] { pc::BlockWrite(text, "x", 1); }).first, 105);
  pc::Close(text);
}

// A loader ended by a run-time error leaves no file open behind it, so a
// process that runs the program again and again does not run out of files.
TEST_F(DosFiles, AFileOpenWhenTheProgramEndsIsClosed) {
  Write("font.fnt", "12345");
  // Listing the directory takes a descriptor of its own, but it does so in both counts and cancels
  // out.
  const auto openFiles = [] {
    return std::distance(fs::directory_iterator("/proc/self/fd"), fs::directory_iterator{});
  };
  const auto before = openFiles();
  const auto code = RunTimeError([&] {
                      // Local to the action, so the exception destroys it on the way out, before
                      // the second count is taken.
                      pc::DosFile f;
                      ASSERT_EQ(pc::Reset(f, Path("font.fnt")), 0);
                      char buffer[10];
                      pc::BlockRead(f, buffer, 10);
                    }).first;
  EXPECT_EQ(code, 100);
  EXPECT_EQ(openFiles(), before);
}

TEST_F(DosFiles, ReadLnTakesCrLfAndLfCutsLongLinesAndStopsAtCtrlZ) {
  // With a limit of 10, "third line is long" comes back as "third line" and its rest is dropped,
  // not returned as the next line. The bare CR LF gives an empty line, and nothing behind the
  // Ctrl-Z (0x1A) is read.
  Write("message.txt", "first\r\nsecond\nthird line is long\r\n\r\nlast\x1Aignored");
  pc::DosFile f;
  ASSERT_EQ(pc::ResetText(f, Path("message.txt")), 0);
  std::string line;
  std::vector<std::string> lines;
  while (!pc::Eof(f)) {
    ASSERT_EQ(pc::ReadLn(f, line, 10), 0);
    lines.push_back(line);
  }
  pc::Close(f);
  EXPECT_EQ(lines, (std::vector<std::string>{"first", "second", "third line", "", "last"}));

  Write("empty.txt", "");
  ASSERT_EQ(pc::ResetText(f, Path("empty.txt")), 0);
  EXPECT_TRUE(pc::Eof(f));
  // Reading at the end of a file is no error: it answers 0 and empties the line, which still held
  // "last". After Close the same call answers with a number instead of ending the program.
  EXPECT_EQ(pc::ReadLn(f, line), 0);
  EXPECT_EQ(line, "");
  pc::Close(f);
  EXPECT_EQ(pc::ReadLn(f, line), pc::DOS_FILE_NOT_OPEN);

  // A CR alone also ends a line, and the last line counts even without an ending.
  Write("noend.txt", "a\rb");
  ASSERT_EQ(pc::ResetText(f, Path("noend.txt")), 0);
  pc::ReadLn(f, line);
  EXPECT_EQ(line, "a");
  pc::ReadLn(f, line);
  EXPECT_EQ(line, "b");
  EXPECT_TRUE(pc::Eof(f));
  pc::Close(f);
}

}  // namespace
