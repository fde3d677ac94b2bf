// One call takes the whole virtual PC back to power-on: whatever a run left
// behind in each of its parts is gone.
#include "platform/machine_reset.h"

#include <gtest/gtest.h>

#include <csignal>

#include "platform/ega.h"
#include "platform/graph.h"
#include "platform/heap.h"
#include "platform/host_api.h"
#include "platform/keyboard.h"
#include "platform/mouse.h"
#include "platform/system.h"
#include "platform/wait_point.h"

namespace {

// The test expects this still to be 0 at its end, so no event at all may reach CountEvent, before
// the reset or after it.
int handlerCalls = 0;
void CountEvent(uint16_t, int, int, int) {
  ++handlerCalls;
}

TEST(MachineReset, LeavesNothingOfARunBehind) {
  // A run's leftovers in every part of the machine.
  pc::InitGraph();
  // Page 1, colour 3 and the pixel of colour 9 all differ from what is expected after the reset
  // (0, 15 and 0), so a part left out would show.
  pc::SetActivePage(1);
  pc::SetColor(3);
  pc::PutPixel(5, 5, 9);
  const uint8_t grey[16] = {7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7};
  pc::SetAllPalette(grey);
  pc::PushKey('q', 16, 0);
  pc::SetKbdFlags(pc::KBD_SCROLL_LOCK);
  pc::MouseSetPresent(true);
  pc::MouseReset();
  pc::MouseSetEventHandler(0xFF, CountEvent);
  pc::MouseShowCursor();
  pc::SetHeapBudget(4096);
  pc::GetMem(1000);
  bool hookRan = false;
  // A hook that outlived the reset would run in the Halt below and set this flag.
  pc::AddExitHook([&] { hookRan = true; });
  pc::InstallStopSignals();
  // SIGINT ends the process by default, so the signals have to be installed before it is raised.
  std::raise(SIGINT);
  pc::WaitPoint("offers");
  const uint64_t generation = pc::FrameGeneration();

  pc::ResetMachine();

  EXPECT_GT(pc::FrameGeneration(), generation) << "a host must see the change";
  EXPECT_FALSE(pc::Ega().graphicsMode);
  EXPECT_EQ(pc::PixelAt(1, 5, 5), 0);
  EXPECT_EQ(pc::Ega().palette[15], pc::EGA_DEFAULT_PALETTE[15]);
  EXPECT_EQ(pc::GetActivePage(), 0);
  EXPECT_EQ(pc::GetColor(), 15);
  EXPECT_TRUE(pc::KeyBufferEmpty());
  EXPECT_EQ(pc::GetKbdFlags(), 0);
  EXPECT_FALSE(pc::MouseDriverPresent());
  EXPECT_FALSE(pc::ViewPointer().shown);
  // The reset took the driver away. It is put back first, or a silent handler would prove nothing.
  pc::MouseSetPresent(true);
  pc::MouseMoveTo(1, 1);
  EXPECT_EQ(handlerCalls, 0) << "the old handler still hears events";
  EXPECT_EQ(pc::MemAvail(), pc::DEFAULT_HEAP_BUDGET);
  EXPECT_FALSE(pc::StopRequested());
  EXPECT_STREQ(pc::CurrentWaitPoint(), "");
  try {
    pc::Halt(0);
  } catch (const pc::ProgramExit&) {
  }
  EXPECT_FALSE(hookRan);
  // The mouse driver is present again by now, and this keeps it from reaching a later test.
  pc::ResetMachine();
}

}  // namespace
