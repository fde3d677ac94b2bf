/*
 * Runs the message compiler as a program on small sources, then compares its output file byte for
 * byte, or its exit code and error text when the source is bad.
 */
#include <gtest/gtest.h>

#include <string>

#include "tests/support/scratch_dir.h"

namespace {

TEST(MessageCompiler, WritesFortyCp866LinesWithTheTextsInPlace) {
  ScratchDir dir;
  dir.Write("src.txt",
            "# a comment\n"
            "\n"
            "2 \"  Купить \"\n"
            "1 \"say \"hi\"\"\n");
  ASSERT_EQ(RunTool("message_compiler", "src.txt message.txt").exitCode, 0);
  // Source order does not matter: number 1 is given last yet comes first. Inner quotes and the
  // outer spaces of the text survive, and the Cyrillic turns into code page 866 bytes.
  std::string expected = "say \"hi\"\r\n  \x8A\xE3\xAF\xA8\xE2\xEC \r\n";
  // Numbers without a text still get an empty line, which keeps line n at place n.
  for (int n = 3; n <= 40; ++n) expected += "\r\n";
  EXPECT_EQ(ReadWholeFile(dir.Path() / "message.txt"), expected);
}

struct BadSource {
  // A std::string, as one source is built at run time.
  std::string source;
  const char* error;  // expected right after "src.txt"
};
const BadSource BAD_SOURCES[] = {
    {"41 \"x\"\n", ":1: line number not in 1..40"},
    {"\n0 \"x\"\n", ":2: line number not in 1..40"},
    {"3 \"a\"\n3 \"b\"\n", ":2: line 3 given twice"},
    {"3 x\n", ":1: expected NN \"text\""},
    {"3x \"a\"\n", ":1: line number not in 1..40"},
    {"1 \"€\"\n", ":1: text has a character that code page 866 lacks"},
    {"1 \"" + std::string(71, 'x') + "\"\n", ":1: text longer than 70 characters"},
};

TEST(MessageCompiler, BadSourcesGetAClearError) {
  for (const BadSource& b : BAD_SOURCES) {
    ScratchDir dir;
    dir.Write("src.txt", b.source);
    const ToolRun run = RunTool("message_compiler", "src.txt message.txt");
    EXPECT_EQ(run.exitCode, 1) << b.source;
    EXPECT_NE(run.errors.find(std::string("src.txt") + b.error), std::string::npos)
        << b.source << " gave: " << run.errors;
  }
}

}  // namespace
