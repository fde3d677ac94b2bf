/*
 * Feeds script text to the parser and checks the commands or the one error that come back. Good
 * lines become a flat list of commands, each with the number of the line it came from; a bad line
 * gives an error with a line number and a message, and an empty command list. The tests parse
 * strings, except the last, which puts a real file in a temporary directory for LoadScript. Only
 * is the shortcut for a line that must give exactly one command.
 */
#include "hosts/headless/headless_script.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "hosts/headless/headless_host.h"
#include "platform/host_api.h"
#include "platform/keyboard.h"
#include "platform/mouse.h"

namespace {

host::ScriptCommand Only(const std::string& line) {
  host::Script s = host::ParseScript(line);
  EXPECT_FALSE(s.error) << line << ": " << s.error->message;
  EXPECT_EQ(s.commands.size(), 1u) << line;
  // The EXPECTs above do not leave the function, so an empty list has to be caught here before
  // element 0 is read.
  return s.commands.empty() ? host::ScriptCommand{} : s.commands[0];
}

TEST(HeadlessScript, KeyNamesAndModifiersBecomeBufferEntries) {
  struct Case {
    const char* line;
    uint8_t character, scanCode, shiftKeys;
  };
  // Keys without a character carry 0 and a scan code; the two Cyrillic letters carry their code
  // page 866 byte and scan code 0. A lone + is a key, not a separator, and Ctrl+c gives 99 - 96 =
  // 3.
  const Case cases[] = {
      {"key F5", 0, 63, 0},
      {"key Enter", 13, 28, 0},
      {"key Shift+Tab", 0, 15, pc::KBD_LEFT_SHIFT},
      {"key Alt+F1", 0, 104, pc::KBD_ALT},
      {"key Ctrl+Shift+F2", 0, 95, pc::KBD_CTRL | pc::KBD_LEFT_SHIFT},
      {"key Space", 32, 57, 0},
      {"key Esc", 27, 1, 0},
      {"key Д", 0x84, 0, 0},
      {"key ё", 0xF1, 0, 0},
      {"key +", '+', 0, 0},
      {"key Shift+L", 'L', 38, pc::KBD_LEFT_SHIFT},
      {"key Ctrl+c", 3, 46, pc::KBD_CTRL},
      {"  key   PgDn  ", 0, 81, 0},
  };
  for (const Case& c : cases) {
    host::ScriptCommand k = Only(c.line);
    EXPECT_EQ(k.op, host::ScriptOp::Key) << c.line;
    EXPECT_EQ(k.character, c.character) << c.line;
    EXPECT_EQ(k.scanCode, c.scanCode) << c.line;
    EXPECT_EQ(k.shiftKeys, c.shiftKeys) << c.line;
  }
}

TEST(HeadlessScript, EveryCommandWithItsArguments) {
  host::Script s = host::ParseScript(
      "# a comment\n"
      "\n"
      "scrolllock on\r\n"
      "move 639 349\n"
      "down\n"
      "up right\n"
      "click 10 20 right\n"
      "   # indented comment\n"
      "wait 250\n"
      "shot out/first shot.png\n"
      "state state.json\n"
      "text Да a\n");
  ASSERT_FALSE(s.error) << s.error->message;
  // Eight commands from the lines up to state, then four from text: Д, а, the space and a.
  ASSERT_EQ(s.commands.size(), 12u);
  EXPECT_EQ(s.commands[0].op, host::ScriptOp::ScrollLock);
  EXPECT_TRUE(s.commands[0].on);
  EXPECT_EQ(s.commands[0].line, 3);
  EXPECT_EQ(s.commands[1].x, 639);
  EXPECT_EQ(s.commands[1].y, 349);
  EXPECT_EQ(s.commands[2].op, host::ScriptOp::Down);
  EXPECT_EQ(s.commands[2].button, pc::MOUSE_LEFT);
  EXPECT_EQ(s.commands[3].op, host::ScriptOp::Up);
  EXPECT_EQ(s.commands[3].button, pc::MOUSE_RIGHT);
  EXPECT_EQ(s.commands[4].op, host::ScriptOp::Click);
  EXPECT_EQ(s.commands[4].button, pc::MOUSE_RIGHT);
  EXPECT_EQ(s.commands[4].y, 20);
  EXPECT_EQ(s.commands[5].ms, 250u);
  EXPECT_EQ(s.commands[5].line, 9);
  // The name is the rest of the line, inner space included.
  EXPECT_EQ(s.commands[6].file, "out/first shot.png");
  EXPECT_EQ(s.commands[7].op, host::ScriptOp::State);
  // text: one key per character, the space included, all from line 12
  EXPECT_EQ(s.commands[8].character, 0x84);
  EXPECT_EQ(s.commands[9].character, 0xA0);
  EXPECT_EQ(s.commands[10].character, ' ');
  EXPECT_EQ(s.commands[11].character, 'a');
  EXPECT_EQ(s.commands[11].line, 12);
}

TEST(HeadlessScript, ABadLineIsReportedWithItsNumber) {
  struct Case {
    const char* script;
    int line;
    const char* needle;
  };
  const Case cases[] = {
      {"key F5\njump 1\n", 2, "unknown command 'jump'"},
      {"key F11", 1, "not one key name"},
      {"key Shift+", 1, "not one key name"},
      {"key", 1, "usage: key NAME"},
      {"key a b", 1, "usage: key NAME"},
      {"key €", 1, "no code in code page 866"},
      {"\n\nmove 640 0", 3, "X must be"},
      {"move 1", 1, "usage: move X Y"},
      {"click 1 2 middle", 1, "'left' or 'right'"},
      {"down right now", 1, "too many"},
      {"wait -5", 1, "MS must be"},
      {"wait 1.5", 1, "MS must be"},
      {"scrolllock maybe", 1, "scrolllock on|off"},
      {"shot", 1, "usage: shot FILE"},
      {"text", 1, "usage: text STRING"},
  };
  for (const Case& c : cases) {
    host::Script s = host::ParseScript(c.script);
    ASSERT_TRUE(s.error) << c.script;
    EXPECT_EQ(s.error->line, c.line) << c.script;
    EXPECT_NE(s.error->message.find(c.needle), std::string::npos)
        << c.script << " -> " << s.error->message;
    // One bad line voids the whole script: in the first case key F5 is good, yet no command is
    // handed out.
    EXPECT_TRUE(s.commands.empty());
  }
  EXPECT_EQ(host::DescribeScriptError({7, "unknown command 'x'"}),
            "bourse-headless: script line 7: unknown command 'x'");
}

TEST(HeadlessScript, LinesEndWithCrLfLfOrCr) {
  for (const char* script : {"key a\r\nkey b\r\n", "key a\nkey b", "key a\rkey b\r"}) {
    host::Script s = host::ParseScript(script);
    ASSERT_FALSE(s.error) << s.error->message;
    ASSERT_EQ(s.commands.size(), 2u) << script;
    EXPECT_EQ(s.commands[1].character, 'b');
    EXPECT_EQ(s.commands[1].line, 2);
  }
  host::Script s = host::ParseScript("# first\rkey a\r\rjump");
  ASSERT_TRUE(s.error);
  // The CR after the comment ends it, and the empty line between the two CRs is counted: comment,
  // key a, empty, jump.
  EXPECT_EQ(s.error->line, 4);
}

// Whatever a line holds, the message is one readable line of bounded length.
TEST(HeadlessScript, MessagesEscapeControlBytesAndCutLongTokens) {
  using namespace std::string_literals;
  const std::string megabyte(1 << 20, 'x');
  struct Case {
    std::string script;
    int line;
    std::string message;
  };
  // The s suffix keeps the zero byte, where a plain literal would end. Control bytes are refused
  // even in a comment. Tokens are cut at 40 characters, not bytes: 30 x, the two-byte Д and 9 y
  // make 40 characters in 41 bytes.
  const Case cases[] = {
      {"key a\nshot a\0b.png\n"s, 2, "control byte '\\x00' in 'a\\x00b.png'"},
      {"key \x1B[2J"s, 1, "control byte '\\x1B' in '\\x1B[2J'"},
      {"# \x07\n"s, 1, "control byte '\\x07' in '\\x07'"},
      {"wait 5\x7F"s, 1, "control byte '\\x7F' in '5\\x7F'"},
      {"key \xC2\x9B"s, 1, "'\\xC2\\x9B' has no code in code page 866"},
      {"move \xFF 1"s, 1, "X must be a whole number from 0 to 639, not '\\xFF'"},
      {megabyte, 1, "unknown command '" + std::string(40, 'x') + "'..."},
      {"key " + std::string(30, 'x') + "\xD0\x94"s + std::string(30, 'y'), 1,
       "'" + std::string(30, 'x') + "\xD0\x94" + std::string(9, 'y') +
           "'... is not one key name or one character"},
  };
  for (const Case& c : cases) {
    host::Script s = host::ParseScript(c.script);
    ASSERT_TRUE(s.error) << c.message;
    EXPECT_EQ(s.error->line, c.line) << c.message;
    EXPECT_EQ(s.error->message, c.message);
    EXPECT_TRUE(s.commands.empty());
  }
}

TEST(HeadlessScript, LoadReadsAFileAndRefusesWhatIsNotOne) {
  namespace fs = std::filesystem;
  const fs::path dir = fs::path(testing::TempDir()) / "headless_script_load";
  fs::create_directories(dir);
  // The temporary stream is closed at the end of this statement, so the file is complete before
  // LoadScript opens it.
  std::ofstream(dir / "cr.txt", std::ios::binary) << "key a\rkey b\r";
  host::Script s = host::LoadScript((dir / "cr.txt").string());
  ASSERT_FALSE(s.error) << s.error->message;
  EXPECT_EQ(s.commands.size(), 2u);

  for (const fs::path& bad : {dir, dir / "missing.txt"}) {
    s = host::LoadScript(bad.string());
    ASSERT_TRUE(s.error) << bad;
    EXPECT_EQ(s.error->line, 0);
    EXPECT_NE(s.error->message.find("cannot read the script"), std::string::npos);
  }
  EXPECT_NE(host::LoadScript(dir.string()).error->message.find("Is a directory"),
            std::string::npos);
  fs::remove_all(dir);
}

}  // namespace
