// A wait point tells the host the loop's name, its deadline and whether the
// pass before it changed what a viewer sees.
#include <gtest/gtest.h>

#include <functional>

#include "graph_test_support.h"
#include "platform/graph.h"
#include "platform/keyboard.h"
#include "platform/wait_point.h"

namespace {

// Pass returns a reference to the host's latest record, so read it before the next pass adds
// another.
class WaitPoints : public gfxtest::GraphTest {
 protected:
  // One pass of `work`, then the wait point after it.
  const pc::WaitPointInfo& Pass(const std::function<void()>& work) {
    work();
    pc::WaitPoint("main");
    return host.waitPoints.back();
  }
};

TEST_F(WaitPoints, OnlyAPassThatChangesThePictureCountsAsChanged) {
  EXPECT_TRUE(Pass([] {}).pictureChanged) << "the first wait point has seen nothing yet";
  EXPECT_FALSE(Pass([] {}).pictureChanged);
  // The cases share one screen and run in order, each starting from what the last one left. The
  // second pixel is unchanged only because the first case drew it in colour 3, so moving a case
  // can change its expected result.
  const struct {
    const char* what;
    std::function<void()> work;
    bool changed;
  } cases[] = {
      {"a pixel on the visible page", [] { pc::PutPixel(5, 5, 3); }, true},
      {"the same pixel again", [] { pc::PutPixel(5, 5, 3); }, false},
      {"erased and drawn back",
       [] {
         // The picture is compared as it stands at the wait points, so a change undone within one
         // pass does not count.
         pc::PutPixel(5, 5, 0);
         pc::PutPixel(5, 5, 3);
       },
       false},
      {"the hidden page",
       [] {
         pc::SetActivePage(1);
         pc::PutPixel(5, 5, 9);
         // Drawing goes back to page 0, which is why the later pixel at (6, 6) lands on a hidden
         // page once page 1 is shown.
         pc::SetActivePage(0);
       },
       false},
      {"a palette register",
       [] {
         uint8_t palette[16] = {};
         palette[3] = 63;
         pc::SetAllPalette(palette);
       },
       true},
      {"the other page shown", [] { pc::SetVisualPage(1); }, true},
      {"a pixel on the page now hidden", [] { pc::PutPixel(6, 6, 2); }, false},
      {"text mode", [] { pc::RestoreCrtMode(); }, true},
  };
  for (const auto& c : cases) EXPECT_EQ(Pass(c.work).pictureChanged, c.changed) << c.what;
}

TEST_F(WaitPoints, NameAndDeadlineReachTheHostAndTheNameStays) {
  pc::WaitPoint("click", 4321);
  pc::WaitPoint("move");
  ASSERT_EQ(host.waitPoints.size(), 2u);
  EXPECT_STREQ(host.waitPoints[0].name, "click");
  EXPECT_TRUE(host.waitPoints[0].timed);
  EXPECT_EQ(host.waitPoints[0].deadline, 4321u);
  EXPECT_STREQ(host.waitPoints[1].name, "move");
  EXPECT_FALSE(host.waitPoints[1].timed);
  // The name can still be asked for after the call has returned.
  EXPECT_STREQ(pc::CurrentWaitPoint(), "move");
}

}  // namespace
