/*
 * Gives hand-made message files to the reader and checks the status, flag and lines it leaves. The
 * lines and the flag are global and outlive a call, so Read sets the flag beforehand, and two
 * tests first read a filled file to prove that the next read clears its lines.
 */
#include <gtest/gtest.h>

#include <string>

#include "resources/messages.h"
#include "tests/support/scratch_dir.h"

namespace {

std::string Lines(int count, const std::string& end = "\r\n") {
  std::string text;
  for (int n = 1; n <= count; ++n) text += "line " + std::to_string(n) + end;
  return text;
}

struct ReadResult {
  uint8_t status = 0xFF;
  bool flag = false;
};

// Null means that no file is written, which makes the missing-file case; an empty string makes a
// file of no bytes.
ReadResult Read(const std::string* contents) {
  ScratchDir dir;
  if (contents) dir.Write("message.txt", *contents);
  res::SetMessageFlag();  // must be cleared by every read that does not finish
  ReadResult r;
  res::ReadMessages("message.txt", r.status);
  r.flag = res::MessageFlag();
  return r;
}

TEST(ReadMessages, FullFileFillsEveryLineAndSetsTheFlag) {
  const std::string text = Lines(40);
  ReadResult r = Read(&text);
  EXPECT_EQ(r.status, res::MESSAGES_DONE);
  EXPECT_TRUE(r.flag);
  EXPECT_EQ(res::MessageLines[1], "line 1");
  EXPECT_EQ(res::MessageLines[40], "line 40");
  // Lines count from 1, so slot 0 stays empty.
  EXPECT_EQ(res::MessageLines[0], "");
}

TEST(ReadMessages, FortyOneLinesKeepTheFirstFortyAndReportTooMany) {
  const std::string text = Lines(41);
  ReadResult r = Read(&text);
  EXPECT_EQ(r.status, res::MESSAGES_TOO_MANY);
  EXPECT_FALSE(r.flag);
  EXPECT_EQ(res::MessageLines[1], "line 1");
  // The lines already stored are kept, though the status and the flag report the read as
  // unfinished.
  EXPECT_EQ(res::MessageLines[40], "line 40");
}

TEST(ReadMessages, LongLineIsCutToSeventy) {
  const std::string longLine(80, 'x');
  const std::string text = "short\r\n" + longLine + "\r\n";
  ReadResult r = Read(&text);
  EXPECT_EQ(r.status, res::MESSAGES_DONE);
  EXPECT_EQ(res::MessageLines[2], std::string(70, 'x'));
  // The ten characters cut off are dropped, not carried over into the next line.
  EXPECT_EQ(res::MessageLines[3], "");
}

TEST(ReadMessages, EmptyFileIsDoneWithEveryLineEmpty) {
  {
    const std::string text = Lines(5);
    Read(&text);  // leaves lines behind that the next read must clear
  }
  const std::string empty;
  ReadResult r = Read(&empty);
  EXPECT_EQ(r.status, res::MESSAGES_DONE);
  EXPECT_TRUE(r.flag);
  for (int n = 1; n <= res::MESSAGE_LINE_COUNT; ++n) EXPECT_EQ(res::MessageLines[n], "") << n;
}

TEST(ReadMessages, MissingFileReportsCannotReadAndLeavesLinesEmpty) {
  {
    const std::string text = Lines(5);
    Read(&text);
  }
  ReadResult r = Read(nullptr);
  EXPECT_EQ(r.status, res::MESSAGES_CANNOT_READ);
  EXPECT_FALSE(r.flag);
  EXPECT_EQ(res::MessageLines[1], "");
}

// A bare LF ends a line just as CR LF does, the CR is not kept, and the end of the file closes the
// last line.
TEST(ReadMessages, LastLineWithoutEndAndBareLineFeedsAreRead) {
  const std::string text = "one\ntwo\r\nthree";
  ReadResult r = Read(&text);
  EXPECT_EQ(r.status, res::MESSAGES_DONE);
  EXPECT_EQ(res::MessageLines[1], "one");
  EXPECT_EQ(res::MessageLines[2], "two");
  EXPECT_EQ(res::MessageLines[3], "three");
  EXPECT_EQ(res::MessageLines[4], "");
}

}  // namespace
