#include <gtest/gtest.h>

#include <set>
#include <string>

#include "pictures_support.h"
#include "resources/palettes.h"
#include "tests/support/languages.h"
#include "tests/support/scratch_dir.h"

namespace {

const std::string DATA = BOURSE_DATA_DIR;
const std::string SOURCES = std::string(BOURSE_SOURCE_DIR) + "/data/pictures";

struct Box {
  int x1, y1, x2, y2;
};

// The panel buttons, where the window manager lights them.
constexpr Box BUTTONS[12] = {{565, 59, 629, 76},   {565, 89, 629, 108},  {565, 119, 629, 136},
                             {565, 149, 629, 167}, {565, 179, 629, 197}, {565, 209, 629, 227},
                             {565, 239, 629, 257}, {565, 270, 629, 288}, {565, 299, 629, 317},
                             {565, 327, 629, 344}, {403, 327, 467, 345}, {486, 327, 549, 345}};
constexpr int LIT = 10;
constexpr int OUTLINE = res::COLOUR_BLACK;

// The pictures of each language's set.
class LanguagePictures : public testing::TestWithParam<lang::LanguageInfo> {
 protected:
  static void Load(const std::string& name) {
    const std::string path = testsupport::BuiltDataSet(GetParam()) + "/" + name;
    FreshMachine();
    uint8_t status = 0xFF;
    res::LoadPicture(path, 0, status);
    ASSERT_EQ(status, res::PICTURE_LOADED) << path;
  }
};

BOURSE_EACH_LANGUAGE(LanguagePictures);

std::set<int> Colours(Box b) {
  std::set<int> colours;
  for (int y = b.y1; y <= b.y2; ++y) {
    for (int x = b.x1; x <= b.x2; ++x) colours.insert(pc::PixelAt(0, x, y));
  }
  return colours;
}

// The title stays on the screen under the game palette while the program
// waits for the key; without indices 0 and 15 it looks as under the first.
TEST_P(LanguagePictures, TitleLooksTheSameUnderBothPalettes) {
  Load("birdga.pic");
  const std::set<int> colours = Colours({0, 0, 639, 349});
  EXPECT_GE(colours.size(), 8u);
  EXPECT_EQ(colours.count(0), 0u);
  EXPECT_EQ(colours.count(15), 0u);
}

TEST_P(LanguagePictures, BoardButtonsSitExactlyOnTheirRectanglesWithTheirFacesInside) {
  Load("exch.pic");
  for (int n = 0; n < 12; ++n) {
    SCOPED_TRACE("button " + std::to_string(n + 1));
    const Box b = BUTTONS[n];
    // Outlined on the rectangle's edge, with a face of more than one colour
    // (its text) and never the lit colour, so lighting it shows.
    EXPECT_EQ(Colours({b.x1, b.y1, b.x2, b.y1}), std::set<int>{OUTLINE});
    EXPECT_EQ(Colours({b.x1, b.y2, b.x2, b.y2}), std::set<int>{OUTLINE});
    EXPECT_EQ(Colours({b.x1, b.y1, b.x1, b.y2}), std::set<int>{OUTLINE});
    EXPECT_EQ(Colours({b.x2, b.y1, b.x2, b.y2}), std::set<int>{OUTLINE});
    const std::set<int> face = Colours({b.x1 + 1, b.y1 + 1, b.x2 - 1, b.y2 - 1});
    EXPECT_EQ(face.count(LIT), 0u);
    EXPECT_GE(face.size(), 3u);
    // The face's words stay off its bevel.
    EXPECT_EQ(Colours({b.x1 + 1, b.y1 + 1, b.x1 + 1, b.y2 - 1}).count(OUTLINE), 0u);
    EXPECT_EQ(Colours({b.x2 - 1, b.y1 + 1, b.x2 - 1, b.y2 - 1}).count(OUTLINE), 0u);
    // Just outside, the outline does not go on.
    EXPECT_NE(pc::PixelAt(0, b.x1 - 1, (b.y1 + b.y2) / 2), OUTLINE);
    EXPECT_NE(pc::PixelAt(0, b.x2 + 1, (b.y1 + b.y2) / 2), OUTLINE);
  }
}

TEST_P(LanguagePictures, BoardHasTheCalendarBarsOnTheBottomStrip) {
  Load("exch.pic");
  EXPECT_EQ(Colours({105, 326, 210, 341}), std::set<int>{res::COLOUR_LIGHT_CYAN});
  EXPECT_EQ(Colours({220, 327, 265, 341}), std::set<int>{res::COLOUR_LIGHT_CYAN});
  // Where the quit question is drawn and wiped with colour 10.
  EXPECT_EQ(Colours({382, 324, 402, 349}), std::set<int>{LIT});
  EXPECT_EQ(Colours({270, 324, 381, 349}), std::set<int>{LIT});
}

TEST(BuiltPictures, DrawingProgramIsReproducibleAndReportsBadSources) {
  ScratchDir dir;
  ToolRun run = RunTool("draw_pictures", SOURCES + " .");
  ASSERT_EQ(run.exitCode, 0) << run.errors;
  for (const char* name : {"birdga.pic", "exch.pic"}) {
    EXPECT_EQ(ReadWholeFile(name), ReadWholeFile(DATA + "/" + name)) << name;
  }
  std::filesystem::create_directory("bad");
  std::filesystem::copy_file(SOURCES + "/title.txt", "bad/title.txt");
  dir.Write("bad/board.txt", "header X\nbutton 1 565 59 629\n");
  run = RunTool("draw_pictures", "bad .");
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_NE(run.errors.find("board.txt:2:"), std::string::npos) << run.errors;
}

}  // namespace
