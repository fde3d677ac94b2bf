/*
 * Checks the program's heap on a budget of 1024 bytes: where blocks land, how freed space joins
 * up, and which run-time errors a bad request ends in. The tests share one arena, and setting a
 * budget empties it, so the fixture does that before each test and goes back to the default
 * afterwards. Expected sizes and addresses therefore count from an empty arena.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "platform/heap.h"
#include "platform/host_api.h"
#include "platform/system.h"

namespace {

class Heap : public ::testing::Test {
 protected:
  void SetUp() override { pc::SetHeapBudget(1024); }
  void TearDown() override { pc::SetHeapBudget(pc::DEFAULT_HEAP_BUDGET); }
};

// Gives -1 when the action returns normally, so a missing error cannot pass for an exit code.
int ExitCodeOf(void (*action)()) {
  try {
    action();
  } catch (const pc::ProgramExit& e) {
    return e.code;
  }
  return -1;
}

TEST_F(Heap, BlocksAreTakenFirstFitInEightByteUnits) {
  EXPECT_EQ(pc::MemAvail(), 1024u);
  EXPECT_EQ(pc::MaxAvail(), 1024u);
  auto* a = static_cast<uint8_t*>(pc::GetMem(100));  // 104
  auto* b = static_cast<uint8_t*>(pc::GetMem(200));
  auto* c = static_cast<uint8_t*>(pc::GetMem(8));
  EXPECT_EQ(b - a, 104);
  EXPECT_EQ(c - b, 200);
  EXPECT_EQ(pc::MemAvail(), 1024u - 312);
  std::memset(a, 1, 100);

  pc::FreeMem(a, 100);
  EXPECT_EQ(pc::MemAvail(), 1024u - 208);
  EXPECT_EQ(pc::MaxAvail(), 1024u - 312);
  auto* d = static_cast<uint8_t*>(pc::GetMem(50));  // fits in a's hole
  EXPECT_EQ(d, a);
  // The 50 bytes took 56 of the hole's 104, which leaves 48, too few for 64.
  auto* e = static_cast<uint8_t*>(pc::GetMem(64));  // does not: after c
  EXPECT_EQ(e, c + 8);
}

TEST_F(Heap, FreeingCoalescesNeighboursOnBothSides) {
  void* a = pc::GetMem(256);
  void* b = pc::GetMem(256);
  void* c = pc::GetMem(256);
  pc::FreeMem(a, 256);
  pc::FreeMem(c, 256);
  // The tail was 1024 - 768 = 256 bytes and c adds 256; a's block is still cut off by b.
  EXPECT_EQ(pc::MaxAvail(), 512u);  // c joined the free tail
  pc::FreeMem(b, 256);
  EXPECT_EQ(pc::MaxAvail(), 1024u);
  EXPECT_EQ(pc::MemAvail(), 1024u);
  EXPECT_NE(pc::GetMem(1024), nullptr);
}

TEST_F(Heap, OverflowIsRunTimeError203) {
  testing::internal::CaptureStderr();
  EXPECT_EQ(ExitCodeOf([] { pc::GetMem(1025); }), 203);
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "Runtime error 203\n");
}

TEST_F(Heap, FreeingWhatWasNotTakenIsRunTimeError204) {
  testing::internal::CaptureStderr();
  EXPECT_EQ(ExitCodeOf([] {
              void* a = pc::GetMem(16);
              pc::FreeMem(a, 16);
              pc::FreeMem(a, 16);
            }),
            204);
  // Static because a lambda passed as a plain function pointer cannot capture a local.
  static int outside;
  EXPECT_EQ(ExitCodeOf([] { pc::FreeMem(&outside, 4); }), 204);
  EXPECT_EQ(ExitCodeOf([] { pc::FreeMem(nullptr, 4); }), 204);
  testing::internal::GetCapturedStderr();
}

TEST_F(Heap, ABudgetResetsTheArena) {
  pc::GetMem(512);
  pc::SetHeapBudget(265000);
  EXPECT_EQ(pc::MaxAvail(), 265000u);
  pc::GetMem(1);
  // One byte costs a whole unit: 265000 - 8 = 264992.
  EXPECT_EQ(pc::MaxAvail(), 264992u);
}

}  // namespace
