/*
 * Runs input scripts through the headless host against a small program and checks what that
 * program read, when it read it, what was written out and which code it ended with. RunScript ties
 * the parts together: it parses the text, installs a host for the commands, runs Fixture until a
 * ProgramExit is thrown, and hands back the log. The host acts at the program's wait points, so
 * moments are counted in passes of the main loop, not in seconds. The first key of a script goes
 * to the title wait, so the keys under test come after it.
 */
#include "hosts/headless/headless_host.h"

#include <gtest/gtest.h>
#include <png.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/clock.h"
#include "platform/ega.h"
#include "platform/host_api.h"
#include "platform/keyboard.h"
#include "platform/mouse.h"
#include "platform/system.h"
#include "platform/wait_point.h"

namespace {

namespace fs = std::filesystem;

// A program of the game's kind, small: a title wait for one key, then a loop
// that waits at the top of each pass, polls the mouse and the keyboard,
// draws a block for every key, and logs what it read.
struct Fixture {
  std::vector<std::string> log;
  // Counts wait points of the main loop only; those inside WaitForTime, WaitForRelease or a nested
  // ReadKey do not add to it.
  int passes = 0;

  // Each bit of the colour goes to its own plane: colour 3 writes 0xFF to planes 0 and 1 and 0x00
  // to planes 2 and 3. The zero planes are written too, or bits of an earlier colour would remain.
  void Block(int column, uint8_t colour) {
    for (int plane = 0; plane < 4; ++plane) {
      pc::SetMapMask(static_cast<uint8_t>(1 << plane));
      for (int row = 0; row < 8; ++row) {
        pc::VideoWrite(pc::SEG_PAGE0, static_cast<uint16_t>(row * pc::BYTES_PER_ROW + column),
                       (colour >> plane & 1) ? 0xFF : 0x00);
      }
    }
    pc::SetMapMask(0x0F);
  }

  // Like the wait for a second click: polls the mouse, reads no key, and
  // ends by itself once the time has passed.
  void WaitForTime(uint32_t hundredths) {
    const uint32_t start = pc::TimeOfDayHundredths();
    int x, y, buttons = 0;
    do {
      // The second argument is the time at which the loop would end by itself. WaitForRelease
      // gives none, and the host treats the two differently.
      pc::WaitPoint("click", start + hundredths);
      pc::MouseGetState(x, y, buttons);
    } while (!buttons && pc::TimeOfDayHundredths() - start < hundredths);
    log.push_back("waited " + std::to_string(pc::TimeOfDayHundredths() - start));
  }

  void WaitForRelease() {
    int x, y, buttons = 0;
    do {
      pc::WaitPoint("release");
      pc::MouseGetState(x, y, buttons);
    } while (buttons);
  }

  // The loop has no way out of its own: a run ends by a ProgramExit, from Halt or from the host,
  // which RunScript catches.
  void Run() {
    pc::ResetEga();
    log.push_back("title " + std::to_string(pc::ReadKey("title")));
    int column = 0;
    for (;;) {
      pc::WaitPoint("main");
      ++passes;
      int x, y, buttons;
      pc::MouseGetState(x, y, buttons);
      if (buttons) {
        log.push_back("held " + std::to_string(buttons) + " at " + std::to_string(x) + "," +
                      std::to_string(y));
      }
      if (!pc::KeyPressed()) continue;
      int c = pc::ReadKey();
      std::string entry = "key " + std::to_string(c);
      // A character of 0 marks a key without one; its scan code is the next byte in the buffer and
      // must be read here, or the next pass would take it for a key.
      if (c == 0) entry += " " + std::to_string(pc::ReadKey());
      entry += " flags " + std::to_string(pc::GetKbdFlags());
      entry += " at " + std::to_string(passes);
      log.push_back(entry);
      if (c == 27) pc::Halt(5);
      if (c == 'd') pc::Delay(1234);
      if (c == 't') log.push_back("time " + std::to_string(pc::TimeOfDayHundredths()));
      if (c == 'w') WaitForTime(31);
      if (c == 'b') WaitForRelease();
      if (c == 'q') log.push_back("answer " + std::to_string(pc::ReadKey("quit")));
      Block(column++, static_cast<uint8_t>(c % 16));
    }
  }
};

// The pass at which the n-th key after the title is read, when every command
// before it settled.
std::string At(int n) {
  return " at " + std::to_string(n * host::HEADLESS_SETTLE_WAIT_POINTS);
}

struct Outcome {
  int code = -1;
  std::vector<std::string> log;
  size_t commandsDone = 0;
};

Outcome RunScript(const std::string& script, host::HeadlessConfig config = {}) {
  host::Script parsed = host::ParseScript(script);
  EXPECT_FALSE(parsed.error) << parsed.error->message;
  // Keyboard, mouse and exit hooks outlive a run, so each script starts by setting them afresh.
  pc::ClearKeyboard();
  pc::MouseSetPresent(true);
  pc::ClearExitHooks();
  host::HeadlessHost host(parsed.commands, std::move(config));
  pc::SetHost(&host);
  Fixture program;
  Outcome out;
  try {
    program.Run();
  } catch (const pc::ProgramExit& e) {
    out.code = e.code;
  }
  // host is a local object, so the pointer to it is withdrawn before it goes out of scope.
  pc::SetHost(nullptr);
  pc::MouseSetPresent(false);
  out.log = program.log;
  out.commandsDone = host.CommandsDone();
  return out;
}

bool Has(const std::vector<std::string>& log, const std::string& line) {
  return std::find(log.begin(), log.end(), line) != log.end();
}

class Headless : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() / ("bourse_headless_" + std::to_string(getpid()));
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }
  fs::path dir_;
};

TEST_F(Headless, KeysArriveOneSettledPressAtATime) {
  Outcome out = RunScript("key Enter\ntext ae\nkey Shift+Tab\nkey Alt+F1\n");
  EXPECT_EQ(out.code, 0);  // the script is used up
  ASSERT_EQ(out.log.size(), 5u);
  EXPECT_EQ(out.log[0], "title 13");
  // Each key comes a settle's worth of wait points after the one before was
  // read, and is read in the very pass that follows its wait point.
  EXPECT_EQ(out.log[1], "key 97 flags 0" + At(1));
  EXPECT_EQ(out.log[2], "key 101 flags 0" + At(2));
  // Shift+Tab has no character: 0, then scan code 15, with flag 2 for the left shift.
  EXPECT_EQ(out.log[3], "key 0 15 flags 2" + At(3));
  EXPECT_EQ(out.log[4], "key 0 104 flags 8" + At(4));
}

TEST_F(Headless, ScrollLockIsSetInTheFlagByte) {
  Outcome out = RunScript("key x\nscrolllock on\nkey Up\nscrolllock off\nkey Up\n");
  // The scrolllock command takes a settle of its own, so this Up is the second command after the
  // title and the next one the fourth.
  EXPECT_EQ(out.log[1], "key 0 72 flags 16" + At(2));
  EXPECT_EQ(out.log[2], "key 0 72 flags 0" + At(4));
}

std::vector<std::string> Held(const std::vector<std::string>& log) {
  std::vector<std::string> held;
  for (const auto& line : log) {
    if (line.rfind("held", 0) == 0) held.push_back(line);
  }
  return held;
}

TEST_F(Headless, AClickIsSeenByOneMouseQueryAndComesUpAtTheNextWaitPoint) {
  Outcome out = RunScript("key x\nclick 100 200\nkey y\n");
  EXPECT_EQ(Held(out.log), std::vector<std::string>{"held 1 at 100,200"});
  EXPECT_EQ(out.commandsDone, 3u);
}

// Clicks given while the program reads only keys are never seen; each comes
// up before the next command, so none is left held.
TEST_F(Headless, ClicksNoQuerySawLeaveNoButtonDown) {
  // q puts the program into a ReadKey that polls no mouse, and both clicks are given there. n
  // answers it (110), then b starts WaitForRelease, which would go on if a button were still down.
  Outcome out = RunScript("key x\nkey q\nclick 10 10\nclick 20 20 right\nkey n\nkey b\nkey y\n");
  EXPECT_EQ(out.code, 0);
  EXPECT_TRUE(Has(out.log, "answer 110"));
  EXPECT_TRUE(Held(out.log).empty()) << Held(out.log)[0];
  EXPECT_EQ(out.log.back().rfind("key 121 ", 0), 0u);  // the release wait ended at once
}

TEST_F(Headless, AHeldButtonStaysDownUntilUpAndNeverHoldsTheScript) {
  Outcome out = RunScript("key x\nmove 5 6\ndown right\nup right\nkey z\n");
  // Each pass between down and up polls the mouse and logs the button once.
  EXPECT_EQ(Held(out.log).size(), static_cast<size_t>(host::HEADLESS_SETTLE_WAIT_POINTS));
  EXPECT_TRUE(Has(out.log, "key 122 flags 0" + At(4)));
}

TEST_F(Headless, TheClockMovesOnlyWithWaitAndDelay) {
  host::HeadlessConfig config;
  config.clockStart = 12 * 360000;
  Outcome out = RunScript("key x\nkey t\nwait 1005\nkey t\nkey d\nkey t\n", config);
  std::vector<std::string> times;
  for (const auto& line : out.log) {
    if (line.rfind("time", 0) == 0) times.push_back(line);
  }
  // wait 1005 adds 100 hundredths and Delay(1234) adds 123: the odd milliseconds do not show, nor
  // do the passes spent settling between commands.
  EXPECT_EQ(times, (std::vector<std::string>{"time 4320000", "time 4320100", "time 4320223"}));
}

// A loop with a deadline is given its time once it has settled, or at once
// when a key waits that it cannot take; no command is carried out inside it.
TEST_F(Headless, ALoopThatEndsByItselfIsGivenItsTime) {
  // The log reads title, w, waited, y, w, waited, z. The first wait meets key y, the second the
  // wait command; in both the clock reaches the deadline exactly, start + 31.
  Outcome out = RunScript("key x\nkey w\nkey y\nkey w\nwait 10\nkey z\n");
  EXPECT_EQ(out.code, 0);
  ASSERT_EQ(out.log.size(), 7u);
  EXPECT_EQ(out.log[2], "waited 31");
  EXPECT_EQ(out.log[3].rfind("key 121 ", 0), 0u);
  EXPECT_EQ(out.log[5], "waited 31");
  EXPECT_EQ(out.log[6].rfind("key 122 ", 0), 0u);
}

TEST_F(Headless, AKeyThatCanNeverBeReadEndsTheRunInsteadOfHanging) {
  testing::internal::CaptureStderr();
  Outcome out = RunScript("key x\ndown\nkey b\nkey y\nup\n");
  std::string err = testing::internal::GetCapturedStderr();
  EXPECT_EQ(out.code, host::HEADLESS_EXIT_BAD_SCRIPT);
  EXPECT_NE(err.find("script line 4"), std::string::npos) << err;
}

TEST_F(Headless, EscEndsWithTheProgramsCodeAndTheRestIsNotRun) {
  Outcome out = RunScript("key x\nkey Esc\nkey y\n");
  EXPECT_EQ(out.code, 5);
  EXPECT_EQ(out.commandsDone, 2u);
}

TEST_F(Headless, StopSignalEndsTheProgramAtTheNextWaitPoint) {
  // Handlers come first: without one, raise(SIGTERM) would end the test process itself.
  pc::InstallStopSignals();
  std::raise(SIGTERM);
  Outcome out = RunScript("key x\nkey y\n");
  // The request outlives the run and would stop the next test's program as well.
  pc::ClearStopRequest();
  // Shell convention, 128 + 15 = 143; the empty log shows the stop came before the title key was
  // read.
  EXPECT_EQ(out.code, 128 + SIGTERM);
  EXPECT_TRUE(out.log.empty());
}

struct Png {
  int width = 0, height = 0, colourType = -1, bitDepth = 0;
  std::vector<png_color> palette;
  std::vector<uint8_t> pixels;
};

Png ReadPng(const fs::path& path) {
  Png out;
  FILE* f = fopen(path.c_str(), "rb");
  if (!f) return out;
  png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png_create_info_struct(png);
  // libpng reports errors by jumping back here with a nonzero value; the reading is then skipped
  // and the cleanup still runs.
  if (setjmp(png_jmpbuf(png)) == 0) {
    png_init_io(png, f);
    png_read_info(png, info);
    out.width = static_cast<int>(png_get_image_width(png, info));
    out.height = static_cast<int>(png_get_image_height(png, info));
    out.colourType = png_get_color_type(png, info);
    out.bitDepth = png_get_bit_depth(png, info);
    png_colorp palette;
    int count = 0;
    png_get_PLTE(png, info, &palette, &count);
    out.palette.assign(palette, palette + count);
    out.pixels.resize(static_cast<size_t>(out.width) * out.height);
    for (int y = 0; y < out.height; ++y) png_read_row(png, &out.pixels[y * out.width], nullptr);
  }
  png_destroy_read_struct(&png, &info, nullptr);
  fclose(f);
  return out;
}

std::string Slurp(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

TEST_F(Headless, ShotIsAnIndexedPictureOfTheVisiblePage) {
  host::HeadlessConfig config;
  config.startDirectory = dir_.string();
  // 'c' is 99: colour 3 at byte column 0; 'a' is 97: colour 1 at column 1.
  Outcome out = RunScript(
      "key x\nkey c\nkey a\nshot one.png\nshot " + (dir_ / "two.png").string() + "\n", config);
  EXPECT_EQ(out.code, 0);
  Png png = ReadPng(dir_ / "one.png");
  ASSERT_EQ(png.width, 640);
  ASSERT_EQ(png.height, 350);
  EXPECT_EQ(png.colourType, PNG_COLOR_TYPE_PALETTE);
  EXPECT_EQ(png.bitDepth, 8);
  ASSERT_EQ(png.palette.size(), 16u);
  for (int i = 0; i < 16; ++i) {
    uint32_t rgb = pc::EgaColourRgb(pc::Ega().palette[i]);
    EXPECT_EQ(png.palette[i].red, rgb >> 16 & 0xFF);
    EXPECT_EQ(png.palette[i].blue, rgb & 0xFF);
  }
  // Each block is 8 by 8: (0, 0) and (7, 7) are corners of the first, column 8 opens the second,
  // and column 16 and row 8 lie outside both.
  EXPECT_EQ(png.pixels[0], 3);
  EXPECT_EQ(png.pixels[7 * 640 + 7], 3);
  EXPECT_EQ(png.pixels[8], 1);
  EXPECT_EQ(png.pixels[16], 0);
  EXPECT_EQ(png.pixels[8 * 640], 0);
  EXPECT_EQ(Slurp(dir_ / "one.png"), Slurp(dir_ / "two.png"));  // no time in the file
}

TEST_F(Headless, StateComesFromTheCallbackAndAFailedWriteEndsTheRun) {
  host::HeadlessConfig config;
  config.startDirectory = dir_.string();
  // Called when the state command runs, so it sees the clock after wait 20: 20 ms are 2 hundredths
  // from a start of 0.
  config.state = [] { return "{\"clock\": " + std::to_string(pc::TimeOfDayHundredths()) + "}"; };
  RunScript("key x\nwait 20\nstate s.json\n", config);
  EXPECT_EQ(Slurp(dir_ / "s.json"), "{\"clock\": 2}");

  testing::internal::CaptureStderr();
  Outcome out = RunScript("key x\nstate no/such/dir/s.json\nkey y\n", config);
  std::string err = testing::internal::GetCapturedStderr();
  EXPECT_EQ(out.code, host::HEADLESS_EXIT_OUTPUT_FAILED);
  EXPECT_NE(err.find("script line 2: cannot write"), std::string::npos) << err;
}

}  // namespace
