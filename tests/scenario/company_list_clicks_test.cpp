// Clicks on the company list as a touchpad makes them, on the whole program
// in this process. Its host hands the pointer's events over at the wait
// points named, as a windowed host does: a second press inside the wait for
// a second click, its release at the very next wait point, before the main
// loop's next pass polls. The runner's scripts never put a command inside
// that wait.
#include <gtest/gtest.h>

#include <deque>
#include <filesystem>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "app/run.h"
#include "platform/host_api.h"
#include "platform/machine_reset.h"
#include "shell/program_reset.h"
#include "tests/scenario/headless_run.h"
#include "windows/window_manager.h"

namespace scenario {
namespace {

namespace fs = std::filesystem;

// One action at the next wait point of the loop named `at`.
struct Step {
  const char* at;
  std::function<void()> act;
};

// Takes the steps in order; once they are done, ends the program at the
// main loop's next wait point.
class StepHost : public pc::Host {
 public:
  explicit StepHost(std::vector<Step> steps) : steps_(steps.begin(), steps.end()) {}

  void AtWaitPoint(const pc::WaitPointInfo& at) override {
    ++clock_;
    if (++waitPoints_ > 100000) pc::Halt(STALLED);
    const std::string name = at.name;
    if (steps_.empty()) {
      if (name == "main") pc::Halt(0);
      return;
    }
    if (name != steps_.front().at) return;
    const std::function<void()> act = std::move(steps_.front().act);
    steps_.pop_front();
    act();
  }
  uint32_t TimeOfDayHundredths() override { return clock_; }
  void Delay(unsigned ms) override { clock_ += ms / 10; }
  void GraphicsStarted() override {}
  void TextModeRestored() override {}

  static constexpr int STALLED = 99;

 private:
  std::deque<Step> steps_;
  uint32_t clock_ = 10 * 360000;
  long waitPoints_ = 0;
};

struct Outcome {
  int exitCode = -1;
  int current = 0;
  int depth = 0;
  int cursorRow = 0;
};

// Past the title, the company list opened with F3, then `clicks`.
Outcome Play(std::vector<Step> clicks) {
  std::vector<Step> steps = {{"title", [] { pc::PushKey(' ', 0x39, 0); }},
                             {"main", [] { pc::PushKey(0, 0x3D, 0); }}};
  for (Step& s : clicks) steps.push_back(std::move(s));

  const Scratch scratch;
  const fs::path startDir = fs::current_path();
  pc::ResetMachine();
  shell::ResetProgram();
  StepHost host(std::move(steps));
  app::RunOptions options;
  options.dataDirectory = scratch.data();
  Outcome out;
  out.exitCode = app::Run(host, options);
  out.current = win::CurrentWindow();
  out.depth = win::Windows().stack.depth;
  out.cursorRow = win::Slot(win::WIN_COMPANY_LIST).view.cursorRow;
  fs::current_path(startDir);
  pc::ResetMachine();
  shell::ResetProgram();
  return out;
}

// The middle of list row r (the list opens with its cursor on row 1).
Step PressOnRow(int row) {
  return {"main", [row] {
            pc::MouseMoveTo(400, 122 + 14 * (row - 1) + 6);
            pc::MouseButton(pc::MOUSE_LEFT, true);
          }};
}
Step Button(const char* at, bool down) {
  return {at, [down] { pc::MouseButton(pc::MOUSE_LEFT, down); }};
}

TEST(CompanyListClicks, ADoubleClickOfAnySpeedOpensTheChart) {
  const Step release = Button("click", false);  // the first loop waits for it
  const Step secondPress = Button("click", true);
  const struct {
    const char* name;
    std::vector<Step> clicks;
    int current, depth, cursorRow;
  } cases[] = {
      {"one click on another row", {PressOnRow(6), release}, win::WIN_COMPANY_LIST, 3, 6},
      {"a quick double click on another row",
       {PressOnRow(6), release, secondPress, Button("main", false)},
       win::WIN_COMPANY_CHART,
       4,
       6},
      // The second press is still held when the next pass polls.
      {"a slow double click on another row",
       {PressOnRow(6), release, secondPress, release},
       win::WIN_COMPANY_CHART,
       4,
       6},
      // The chart opens at once; the kept press falls inside it and does nothing.
      {"a quick double click on the cursor row",
       {PressOnRow(1), release, secondPress, Button("main", false)},
       win::WIN_COMPANY_CHART,
       4,
       1},
  };
  for (const auto& c : cases) {
    const Outcome out = Play(c.clicks);
    EXPECT_EQ(out.exitCode, 0) << c.name;
    EXPECT_EQ(out.current, c.current) << c.name;
    EXPECT_EQ(out.depth, c.depth) << c.name;
    EXPECT_EQ(out.cursorRow, c.cursorRow) << c.name;
  }
}

}  // namespace
}  // namespace scenario
