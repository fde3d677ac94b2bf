// The text mode's screen, where a fatal message and a run-time error's
// report show for a windowed host; and how a message shows a name.
#include "platform/text_screen.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/cp866.h"
#include "platform/ega.h"
#include "platform/graph.h"
#include "platform/host_api.h"
#include "platform/machine_reset.h"
#include "platform/shown_name.h"
#include "platform/system.h"

namespace {

// Each test starts from a reset machine in graphics mode, because the screen and its cursor are
// global and would carry over.
class TextScreen : public ::testing::Test {
 protected:
  void SetUp() override {
    pc::ResetMachine();
    pc::InitGraph();
  }
  void TearDown() override { pc::ResetMachine(); }

  static std::string Row(int row) {
    std::string s;
    for (int c = 0; c < pc::TEXT_COLUMNS; ++c)
      s.push_back(static_cast<char>(pc::TextScreenCell(row, c)));
    // Cuts the trailing blanks. On a blank row the search gives npos, and npos + 1 wraps to 0, so
    // the result is empty.
    return s.substr(0, s.find_last_not_of(' ') + 1);
  }
};

TEST_F(TextScreen, LinesWrittenInTextModeShowThereAndScrollUp) {
  pc::WriteLn("in graphics");
  EXPECT_FALSE(pc::TextOnScreen()) << "nothing shows while graphics are in force";
  pc::RestoreCrtMode();
  EXPECT_FALSE(pc::TextOnScreen()) << "a bare mode set shows nothing";
  // WriteLn prints to standard output as well, so the capture keeps these lines out of the test's
  // own output.
  testing::internal::CaptureStdout();
  pc::WriteLn(pc::Cp866("Файл help.dat не найден"));
  pc::WriteLn(std::string(85, 'x'));  // past the row's end: on to the next
  testing::internal::GetCapturedStdout();
  EXPECT_TRUE(pc::TextOnScreen());
  EXPECT_EQ(Row(0), pc::Cp866("Файл help.dat не найден"));
  EXPECT_EQ(Row(1), std::string(80, 'x'));
  EXPECT_EQ(Row(2), "xxxxx");
  testing::internal::CaptureStdout();
  for (int i = 0; i < pc::TEXT_ROWS; ++i) pc::WriteLn(std::to_string(i));
  testing::internal::GetCapturedStdout();
  // The cursor moves to a new row after each line, so rows 0 to TEXT_ROWS - 2 hold the numbers
  // from 1 up; 0 has scrolled off with the earlier text.
  EXPECT_EQ(Row(pc::TEXT_ROWS - 2), std::to_string(pc::TEXT_ROWS - 1));
  EXPECT_EQ(Row(0), "1") << "scrolled up, the cursor on the empty row below";

  pc::InitGraph();
  EXPECT_FALSE(pc::TextOnScreen()) << "graphics again";
}

// The visible picture is the screen: glyph ink in colour 7 on 0, under the
// mode set's palette, the Cyrillic from the program's glyph table.
TEST_F(TextScreen, TheVisiblePictureIsTheScreenGreyOnBlack) {
  std::vector<uint8_t> glyphs(128 * 8, 0);
  // Code 0x8E is entry 14 of the table, so its row 2 is byte 114. 0x81 has bits 7 and 0 set, which
  // are pixels 0 and 7.
  glyphs[(0x8E - 128) * 8 + 2] = 0x81;  // a row of "О": its first and last pixel
  pc::SetUpperGlyphTable(glyphs.data());
  pc::RestoreCrtMode();
  testing::internal::CaptureStdout();
  pc::WriteLn("\x8E");
  testing::internal::GetCapturedStdout();
  std::vector<uint8_t> picture(pc::SCREEN_WIDTH * pc::SCREEN_HEIGHT);
  pc::RenderVisiblePage(picture.data());
  std::vector<std::pair<int, int>> inked;
  for (int y = 0; y < pc::SCREEN_HEIGHT; ++y) {
    for (int x = 0; x < pc::SCREEN_WIDTH; ++x) {
      const uint8_t c = picture[y * pc::SCREEN_WIDTH + x];
      if (c != pc::TEXT_BACKGROUND) {
        EXPECT_EQ(c, pc::TEXT_COLOUR);
        inked.push_back({x, y});
      }
    }
  }
  EXPECT_EQ(inked,
            (std::vector<std::pair<int, int>>{{0, 5}, {7, 5}}));  // row 2 of the glyph, 3 down
  EXPECT_EQ(pc::PaletteRgb()[pc::TEXT_COLOUR], 0xAAAAAAu);
  EXPECT_EQ(pc::PaletteRgb()[pc::TEXT_BACKGROUND], 0u);
  // Takes the glyphs out of use before the local vector that holds them is destroyed.
  pc::SetUpperGlyphTable(nullptr);
}

TEST_F(TextScreen, ARunTimeErrorLeavesGraphicsAndShowsItsReportThere) {
  testing::internal::CaptureStderr();
  EXPECT_THROW(pc::RunError(101, "a b/win1.trm", "why"), pc::ProgramExit);
  // The space in the name is what brings the quotes, by the rules tested in ShownName below.
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "Runtime error 101: 'a b/win1.trm': why\n");
  EXPECT_FALSE(pc::Ega().graphicsMode);
  EXPECT_TRUE(pc::TextOnScreen());
  EXPECT_EQ(Row(0), "Runtime error 101: 'a b/win1.trm': why");
}

TEST(ShownName, PlainAsItIsTheRestQuotedWithWhatCannotBeSeenInHex) {
  // A quoted name has a backslash before each quote or backslash, and \x with two hex digits for a
  // byte that cannot be shown. Cutting at maxCharacters also forces quotes, with the dots outside
  // them. Under cp866 a high byte is a character by itself, so 0x8E passes where UTF-8 would
  // reject it alone.
  struct Case {
    std::string name;
    pc::ShownNameRules rules;
    std::string shown;
  } cases[] = {
      {"/usr/share/bourse", {}, "/usr/share/bourse"},
      {"данные", {}, "данные"},
      {"", {}, "''"},
      {" ", {}, "' '"},
      {"a\nb", {}, "'a\\x0Ab'"},
      {"it's", {}, "'it\\'s'"},
      {"a\\b", {}, "'a\\\\b'"},
      {"bad\xFFutf", {}, "'bad\\xFFutf'"},
      {"\xC2\x85", {}, "'\\xC2\\x85'"},  // a C1 control
      {"fly", {.quoted = true}, "'fly'"},
      {"abcdef", {.maxCharacters = 3}, "'abc'..."},
      {"\x8E\xAA\xAD\xAE", {.cp866 = true}, "\x8E\xAA\xAD\xAE"},
      {"\x8E\x01", {.cp866 = true}, "'\x8E\\x01'"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(pc::ShownName(c.name, c.rules), c.shown) << c.name;
  }
}

}  // namespace
