/*
 * Runs the font loader on the built font and on damaged or missing ones, and judges it by the
 * pixels drawn, the messages and the exit code. The loader looks for the font by name in the
 * current directory, so each test sets up a ScratchDir first. The heap budget is set before each
 * load, because the font's block comes from that heap.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "lang/texts.h"
#include "platform/cp866.h"
#include "platform/ega.h"
#include "platform/graph.h"
#include "platform/heap.h"
#include "platform/host_api.h"
#include "platform/system.h"
#include "resources/stroked_font.h"
#include "tests/support/scratch_dir.h"

namespace {

const std::string BUILT_FONT = std::string(BOURSE_DATA_DIR) + "/RussFont.Fnt";

// Gives the code carried by ProgramExit, or -1 when `run` returns normally, so -1 stands for a
// successful load.
int ExitCode(const std::function<void()>& run) {
  try {
    run();
  } catch (const pc::ProgramExit& e) {
    return e.code;
  }
  return -1;
}

// Both corners belong to the box.
struct Box {
  int x1, y1, x2, y2;
};

// Draws `text` as the calendar does on a cleared page and checks that every
// pixel of it lies inside the bar that is filled under it.
void ExpectInsideBar(const std::string& utf8, int x, int y, Box bar) {
  pc::SetFillStyle(pc::SOLID_FILL, 0);
  pc::Bar(0, 0, pc::GetMaxX(), pc::GetMaxY());
  pc::SetColor(2);
  pc::SetTextStyle(res::STROKED_FONT_RUSS, pc::HORIZ_DIR, pc::USER_CHAR_SIZE);
  // With USER_CHAR_SIZE the scale comes from here: 2/3 of the font's width and 1/2 of its height.
  pc::SetUserCharSize(2, 3, 1, 2);
  pc::OutTextXY(x, y, pc::Cp866(utf8));
  int drawn = 0;
  // Starts inside out, so the first inked pixel sets all four edges.
  Box ink{pc::SCREEN_WIDTH, pc::SCREEN_HEIGHT, -1, -1};
  for (int py = 0; py < pc::SCREEN_HEIGHT; ++py) {
    for (int px = 0; px < pc::SCREEN_WIDTH; ++px) {
      if (pc::PixelAt(0, px, py) == 0) continue;
      ++drawn;
      ink = {std::min(ink.x1, px), std::min(ink.y1, py), std::max(ink.x2, px),
             std::max(ink.y2, py)};
    }
  }
  // With no ink the box stays inside out and would meet all four bounds below, so a blank page has
  // to fail here.
  EXPECT_GT(drawn, 20) << utf8;
  EXPECT_GE(ink.x1, bar.x1) << utf8;
  EXPECT_GE(ink.y1, bar.y1) << utf8;
  EXPECT_LE(ink.x2, bar.x2) << utf8;
  EXPECT_LE(ink.y2, bar.y2) << utf8;
}

TEST(LoadStrokedFont, BuiltFontRegistersAndDrawsTheCalendarInsideItsBars) {
  ScratchDir dir;
  dir.Write(res::STROKED_FONT_FILE_NAME, ReadWholeFile(BUILT_FONT));
  const size_t fileSize = ReadWholeFile(BUILT_FONT).size();
  pc::SetHeapBudget(pc::DEFAULT_HEAP_BUDGET);
  pc::InitGraph();
  const size_t before = pc::MemAvail();
  ASSERT_EQ(ExitCode(res::LoadStrokedFont), -1);
  EXPECT_LE(pc::MemAvail() + fileSize, before) << "the font's block stays allocated";

  // The month names of every language (the English ones in the font's Latin
  // letters).
  for (const lang::LanguageInfo& language : lang::LANGUAGES) {
    const auto& months = lang::TextsOf(language.language).monthNames;
    for (int m = 1; m <= 12; ++m) ExpectInsideBar(months[m], 105, 323, {105, 326, 210, 341});
  }
  for (const char* year : {"1993", "1994", "1995", "1996", "1997"})
    ExpectInsideBar(year, 220, 324, {220, 327, 265, 341});
  pc::SetTextStyle(pc::DEFAULT_FONT, pc::HORIZ_DIR, 1);
}

TEST(LoadStrokedFont, RejectedFontEndsTheProgramWithAMessage) {
  const std::string good = ReadWholeFile(BUILT_FONT);
  ASSERT_GT(good.size(), 0x100u);
  // The two bytes after the first 0x1A hold the stroke header's offset, low byte first: 80h 00h
  // would mean 0x80. The damage below is aimed at that header, so its '+' is checked first.
  const size_t strokeHeader = size_t(uint8_t(good[good.find('\x1A') + 1])) |
                              size_t(uint8_t(good[good.find('\x1A') + 2])) << 8;
  ASSERT_EQ(good[strokeHeader], '+');
  struct Damage {
    const char* what;
    std::string bytes;
  };
  std::string badSignature = good, notStroked = good;
  badSignature[0] = 'X';
  notStroked[strokeHeader] = '-';
  const Damage damages[] = {
      {"empty file", ""},
      {"bad signature", badSignature},
      {"no stroke header", notStroked},
      {"cut short", good.substr(0, good.size() / 2)},
  };
  for (const Damage& d : damages) {
    ScratchDir dir;
    dir.Write(res::STROKED_FONT_FILE_NAME, d.bytes);
    pc::SetHeapBudget(pc::DEFAULT_HEAP_BUDGET);
    testing::internal::CaptureStdout();
    const int code = ExitCode(res::LoadStrokedFont);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "файл RussFont.Fnt не найден\n") << d.what;
    EXPECT_EQ(code, 1) << d.what;
  }
}

// Unlike a damaged font, an absent one gets no message from the loader on standard output: the
// run-time error goes to standard error, and its number is the exit code.
TEST(LoadStrokedFont, MissingFontIsTheRunTimeFileError) {
  ScratchDir dir;
  pc::SetHeapBudget(pc::DEFAULT_HEAP_BUDGET);
  testing::internal::CaptureStderr();
  const int code = ExitCode(res::LoadStrokedFont);
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "Runtime error 2: RussFont.Fnt\n");
  EXPECT_EQ(code, 2);
}

}  // namespace
