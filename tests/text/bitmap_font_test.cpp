/*
 * Checks that the loader keeps the whole font file, that drawing puts a glyph's rows only into the
 * planes the map mask selects, and that a missing file ends the program.
 */
#include "text/bitmap_font.h"

#include <fstream>
#include <string>

#include "tests/windows/window_test_support.h"

namespace {

class BitmapFontTest : public wintest::WindowTest {};

TEST_F(BitmapFontTest, LoadsTheWholeFileAndWritesGlyphRowsToTheMaskedPlanes) {
  std::string bytes(256 * 14, '\0');
  // Each glyph takes 14 bytes, so row k of Q is byte 'Q' * 14 + k; the moving bit tells
  // neighbouring rows apart.
  for (int k = 0; k < 14; ++k) bytes['Q' * 14 + k] = static_cast<char>(0x80 >> (k % 8));
  std::ofstream("ega!font.fnt", std::ios::binary) << bytes;
  text::FontLoad(text::FONT_FILE_NAME);
  ASSERT_EQ(text::Font().size, 256u * 14);

  // Mask 5 is binary 0101, planes 0 and 2, so plane 1 must stay 0.
  pc::SetMapMask(0x05);
  text::DrawFontText(3, 40, "Q");
  pc::SetMapMask(0x0F);
  for (int k = 0; k < 14; ++k) {
    EXPECT_EQ(wintest::PlaneByte(0, 40 + k, 2), 0x80 >> (k % 8)) << k;
    EXPECT_EQ(wintest::PlaneByte(2, 40 + k, 2), 0x80 >> (k % 8)) << k;
    EXPECT_EQ(wintest::PlaneByte(1, 40 + k, 2), 0) << k;
  }
}

TEST_F(BitmapFontTest, MissingFileEndsTheProgramWithAFailure) {
  testing::internal::CaptureStdout();
  try {
    text::FontLoad("nothing.fnt");
    ADD_FAILURE() << "returned";
  } catch (const pc::ProgramExit& e) {
    EXPECT_EQ(e.code, 1);
  }
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "Файл nothing.fnt не найден\n");
  EXPECT_FALSE(pc::Ega().graphicsMode);
}

}  // namespace
