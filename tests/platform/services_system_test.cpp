/*
 * Checks three services a program leans on: ending through exit hooks, text conversion between
 * CP866 and UTF-8, and the clock. Halt and RunError end a program by throwing ProgramExit once the
 * hooks have run, so the tests catch it to read the exit code. The hook list is global and is
 * cleared before each exit test.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/clock.h"
#include "platform/cp866.h"
#include "platform/host_api.h"
#include "platform/system.h"
#include "services_fake_host.h"

namespace {

TEST(Exit, HaltRunsTheHooksNewestFirstOnceEach) {
  pc::ClearExitHooks();
  std::vector<int> order;
  pc::AddExitHook([&] { order.push_back(1); });
  pc::AddExitHook([&] {
    order.push_back(2);
    // The inner Halt goes on with the hooks still left, here the first one, and its code 7
    // replaces the outer 0.
    pc::Halt(7);  // ending again from a hook does not run it twice
  });
  pc::AddExitHook([&] { order.push_back(3); });
  try {
    pc::Halt(0);
    FAIL() << "Halt returned";
  } catch (const pc::ProgramExit& e) {
    EXPECT_EQ(e.code, 7);
  }
  EXPECT_EQ(order, (std::vector<int>{3, 2, 1}));
  // A second end finds no hooks left, so the order stays at three entries.
  try {
    pc::Halt(0);
  } catch (const pc::ProgramExit& e) {
    EXPECT_EQ(e.code, 0);
  }
  EXPECT_EQ(order.size(), 3u);
}

TEST(Exit, RunErrorReportsOnStderrAndExitsWithItsNumber) {
  pc::ClearExitHooks();
  bool erased = false;
  pc::AddExitHook([&] { erased = true; });
  testing::internal::CaptureStderr();
  try {
    pc::RunError(101);
  } catch (const pc::ProgramExit& e) {
    EXPECT_EQ(e.code, 101);
  }
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "Runtime error 101\n");
  EXPECT_TRUE(erased);
}

TEST(Cp866, ConvertsBothWaysAndMarksWhatItLacks) {
  EXPECT_EQ(pc::Cp866("Окно"), "\x8E\xAA\xAD\xAE");
  EXPECT_EQ(pc::Cp866("АЯаяпрЁё─"), "\x80\x9F\xA0\xEF\xAF\xE0\xF0\xF1\xC4");
  EXPECT_EQ(pc::Cp866("a€b"), "a?b");
  // The stray 0xFF and the unfinished 0xD0 each become one '?', and the 'y' between them survives.
  EXPECT_EQ(pc::Cp866("x\xFFy\xD0"), "x?y?");  // broken UTF-8, a cut sequence at the end
  EXPECT_EQ(pc::Cp866ToUtf8("\x84\xAB\x9F \xC4\xDB"), "ДлЯ ─█");
  std::string all;
  // Covers all 256 byte values, zero and control codes included: each must survive the trip to
  // UTF-8 and back.
  for (int c = 0; c < 256; ++c) all.push_back(static_cast<char>(c));
  EXPECT_EQ(pc::Cp866(pc::Cp866ToUtf8(all)), all);
}

TEST(Cp866, WriteLnPrintsUtf8Lines) {
  testing::internal::CaptureStdout();
  pc::WriteLn(pc::Cp866("файл RussFont.Fnt не найден"));
  pc::WriteLn("");
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "файл RussFont.Fnt не найден\n\n");
}

TEST(Clock, TimeAndDelayComeFromTheHost) {
  FakeHost host;
  ScopedHost scoped(host);
  // 13:05:09.42 in hundredths of a second: 4680000 + 30000 + 900 + 42 = 4710942.
  host.clock = 13 * 360000 + 5 * 6000 + 9 * 100 + 42;
  pc::TimeOfDay t = pc::GetTime();
  EXPECT_EQ(t.hour, 13);
  EXPECT_EQ(t.minute, 5);
  EXPECT_EQ(t.second, 9);
  EXPECT_EQ(t.hundredths, 42);
  EXPECT_EQ(pc::ToHundredths(t), host.clock);
  EXPECT_EQ(pc::TimeOfDayHundredths(), host.clock);
  pc::Delay(50);
  EXPECT_EQ(host.delays, std::vector<unsigned>{50});
}

TEST(Clock, DefaultHostKeepsRealTime) {
  pc::SetHost(nullptr);
  uint32_t t = pc::TimeOfDayHundredths();
  // A day has 8640000 hundredths, so the last valid value is one less.
  EXPECT_LT(t, 24u * 360000);
}

}  // namespace
