// The windowed hosts' pacer on a fake host with a fake clock: when the
// program rests and what wakes it, how a held button's passes are paced, and
// how long events wait behind a button change the program has not seen.
#include "hosts/view/pacer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <functional>
#include <ostream>
#include <vector>

#include "platform/graph.h"
#include "platform/host_api.h"
#include "platform/keyboard.h"
#include "platform/machine_reset.h"
#include "platform/mouse.h"

namespace {

constexpr uint64_t MS = 1000;
constexpr uint64_t T0 = 10000 * MS;  // the fake clock's start
constexpr uint64_t NEVER = host::NEVER_US;

struct FakeEvent {
  enum Kind { Key, Move, Press, Release } kind;
  uint64_t at;  // when it comes
  int x = 10, y = 10;
  int button = pc::MOUSE_LEFT;  // of a press or a release
};

// A rest with nothing to wake it would never end.
struct SleptForEver {};

struct Shown {
  uint64_t at;
  bool pointerShown;
  bool operator==(const Shown&) const = default;
};
void PrintTo(const Shown& s, std::ostream* os) {
  *os << (s.at - T0) / MS << " ms" << (s.pointerShown ? " with the pointer" : "");
}

class FakeHost : public host::EventHost<FakeEvent> {
 public:
  uint64_t now = T0;
  std::deque<FakeEvent> events;  // in time order
  std::vector<uint64_t> waits;   // the wake-up times WaitForEvents was given
  std::vector<Shown> presents;

  uint64_t NowUs() override { return now; }
  uint32_t TimeOfDay() override { return static_cast<uint32_t>(now / (10 * MS)); }
  void WaitForEvents(uint64_t wakeUs) override {
    waits.push_back(wakeUs);
    const uint64_t until = std::min(wakeUs, events.empty() ? NEVER : events.front().at);
    if (until == NEVER) throw SleptForEver{};
    now = std::max(now, until);
  }
  void SleepUntil(uint64_t wakeUs) override { now = std::max(now, wakeUs); }
  bool CanPresent() override { return true; }
  void Present(bool pointerShown, int, int) override { presents.push_back({now, pointerShown}); }
  bool NextEvent(FakeEvent& out) override {
    if (events.empty() || events.front().at > now) return false;
    out = events.front();
    events.pop_front();
    return true;
  }
  void Deliver(const FakeEvent& e) override {
    if (e.kind == FakeEvent::Key) {
      pc::PushKey('a', 0x1E, 0);
      return;
    }
    pc::MouseMoveTo(e.x, e.y);
    if (e.kind == FakeEvent::Press) pc::MouseButton(e.button, true);
    if (e.kind == FakeEvent::Release) pc::MouseButton(e.button, false);
  }
};

// A pacer on a fake host, the pointer shown, the first frames on the screen
// and nothing taken in at the wait point before.
struct Rig {
  FakeHost host;
  host::Pacer<FakeEvent> pacer{host};

  Rig() {
    pc::ResetMachine();
    pc::MouseSetPresent(true);
    pc::MouseShowCursor();
    host.now = T0 - 100 * MS;
    Pass(true);
    host.now = T0 - 50 * MS;
    Pass(true);
    host.now = T0;
    host.presents.clear();
  }
  ~Rig() { pc::ResetMachine(); }

  // One wait point; `deadlineMs` ahead makes it a timed one.
  bool Pass(bool pictureChanged = false, int deadlineMs = -1) {
    pc::WaitPointInfo at;
    at.pictureChanged = pictureChanged;
    if (deadlineMs >= 0) {
      at.timed = true;
      at.deadline = host.TimeOfDay() + static_cast<uint32_t>(deadlineMs / 10);
    }
    return pacer.AtWaitPoint(at);
  }
  void Send(FakeEvent::Kind kind, uint64_t at, int x = 10, int y = 10) {
    host.events.push_back({kind, at, x, y});
  }
};

bool LeftDown() {
  return (pc::ViewPointer().buttons & pc::MOUSE_LEFT_DOWN) != 0;
}

// It rests only when no key waits, the pass before changed nothing and the
// two passes after an input have run.
TEST(Pacer, RestsOnlyWhenThereIsNothingToDo) {
  struct Case {
    const char* what;
    bool event, keyWaiting, pictureChanged;
    int passesBefore;
    bool rests;
  };
  const Case cases[] = {
      {"nothing", false, false, false, 0, true},
      {"a key waits", false, true, false, 0, false},
      {"the pass changed the picture", false, false, true, 0, false},
      {"an event comes in", true, false, false, 0, false},
      {"the pass after an input", true, false, false, 1, false},
      {"the pass after that", true, false, false, 2, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Rig r;
    if (c.event) r.Send(FakeEvent::Move, T0);
    if (c.keyWaiting) pc::PushKey('a', 0x1E, 0);
    for (int i = 0; i < c.passesBefore; ++i) EXPECT_TRUE(r.Pass());
    EXPECT_EQ(r.Pass(c.pictureChanged, 300), !c.rests);
    EXPECT_EQ(r.host.now, c.rests ? T0 + 300 * MS : T0);
  }
}

// A rest ends at an event or the loop's deadline; before that it wakes only
// to present what falls due: a changed frame after the frame interval, the
// pointer's new visibility once it has settled.
TEST(Pacer, ARestWakesOnlyForAnEventTheDeadlineOrAFrameFallingDue) {
  struct Case {
    const char* what;
    int deadlineMs;  // -1: none
    std::function<void(Rig&)> before;
    std::vector<uint64_t> waits;
    std::vector<Shown> presents;
  };
  const uint64_t FRAME = 1000000 / 60;
  const Case cases[] = {
      {"an event", -1, [](Rig& r) { r.Send(FakeEvent::Key, T0 + 500 * MS); }, {NEVER}, {}},
      {"the deadline", 300, [](Rig&) {}, {T0 + 300 * MS}, {}},
      {"the pointer hidden",
       -1,
       [](Rig& r) {
         pc::MouseHideCursor();
         r.Send(FakeEvent::Key, T0 + 2000 * MS);
       },
       {T0 + 50 * MS, NEVER},
       {{T0 + 50 * MS, false}}},
      {"a frame drawn since the last present",
       -1,
       [](Rig& r) {
         pc::PutPixel(0, 0, 1);
         r.Pass(true);  // presented at once
         r.host.now = T0 + 5 * MS;
         pc::PutPixel(0, 0, 2);
         r.Pass(true);  // too soon
         r.Send(FakeEvent::Key, T0 + 2000 * MS);
       },
       {T0 + FRAME, NEVER},
       {{T0, true}, {T0 + FRAME, true}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Rig r;
    c.before(r);
    r.host.waits.clear();
    EXPECT_FALSE(r.Pass(false, c.deadlineMs));
    EXPECT_EQ(r.host.waits, c.waits);
    EXPECT_EQ(r.host.presents, c.presents);
  }
}

// With the left button held on a spot whose passes change the picture, the
// first repeat comes after a pause like a key's, then the passes run at a
// steady rate; a release or a move ends the pause at once. Passes that
// change nothing rest until the next event.
TEST(Pacer, AHeldButtonsPassesArePaced) {
  struct Case {
    const char* what;
    std::vector<FakeEvent> after;  // the press at T0
    bool pictureChanged;
    std::vector<uint64_t> passesAtMs;  // from the press's pass on, until the release's
  };
  const Case cases[] = {
      {"held", {{FakeEvent::Release, T0 + 450 * MS}}, true, {0, 350, 383, 416, 449, 450}},
      {"released in the pause", {{FakeEvent::Release, T0 + 100 * MS}}, true, {0, 100}},
      {"moved in the pause",
       {{FakeEvent::Move, T0 + 100 * MS, 20, 10}, {FakeEvent::Release, T0 + 450 * MS}},
       true,
       {0, 100, 133, 166, 199, 232}},
      {"held, changing nothing", {{FakeEvent::Release, T0 + 1000 * MS}}, false, {0, 0, 1000}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Rig r;
    r.Send(FakeEvent::Press, T0);
    for (const FakeEvent& e : c.after) r.host.events.push_back(e);
    std::vector<uint64_t> passes;
    r.Pass();
    passes.push_back(0);
    while (LeftDown() && passes.size() < c.passesAtMs.size()) {
      int x, y, buttons;
      pc::MouseGetState(x, y, buttons);  // the program looks once a pass
      r.Pass(c.pictureChanged);
      passes.push_back((r.host.now - T0) / MS);
    }
    EXPECT_EQ(passes, c.passesAtMs);
  }
}

// A press, its release and a key all at once: the program sees the button
// down, then up, then the key, each change at a pass of its own, for either
// button. Events behind a change wait for a mouse query, or for the unseen
// limit where the program reads only keys.
TEST(Pacer, EventsWaitBehindAButtonChangeUntilTheProgramLooks) {
  struct Seen {
    uint64_t atMs;
    bool down, key;
    bool operator==(const Seen&) const = default;
  };
  struct Case {
    int button;
    bool queries;
    std::vector<Seen> passes;
  };
  const std::vector<Seen> looked = {{0, true, false}, {0, false, false}, {0, false, true}};
  const std::vector<Seen> keysOnly = {{0, true, false},
                                      {0, true, false},
                                      {250, false, false},
                                      {250, false, false},
                                      {500, false, true}};
  const Case cases[] = {
      {pc::MOUSE_LEFT, true, looked},
      {pc::MOUSE_LEFT, false, keysOnly},
      {pc::MOUSE_RIGHT, true, looked},
      {pc::MOUSE_RIGHT, false, keysOnly},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.button == pc::MOUSE_LEFT ? "left" : "right");
    SCOPED_TRACE(c.queries ? "the program looks at the mouse" : "it reads only keys");
    Rig r;
    r.host.events.push_back({FakeEvent::Press, T0, 10, 10, c.button});
    r.host.events.push_back({FakeEvent::Release, T0, 10, 10, c.button});
    r.Send(FakeEvent::Key, T0);
    const int bit = c.button == pc::MOUSE_LEFT ? pc::MOUSE_LEFT_DOWN : pc::MOUSE_RIGHT_DOWN;
    std::vector<Seen> passes;
    while (passes.size() < c.passes.size()) {
      r.Pass();
      passes.push_back(
          {(r.host.now - T0) / MS, (pc::ViewPointer().buttons & bit) != 0, pc::KeyPressed()});
      if (c.queries) {
        int x, y, buttons;
        pc::MouseGetState(x, y, buttons);
      }
    }
    EXPECT_EQ(passes, c.passes);
  }
}

// A pointer move is a frame to present only where the pointer is drawn into
// the picture; a host with a hardware cursor presents only its visibility.
TEST(Pacer, APointerMoveIsAFrameOnlyWhereThePictureHoldsThePointer) {
  for (const bool inPicture : {true, false}) {
    SCOPED_TRACE(inPicture ? "drawn into the picture" : "a hardware cursor");
    Rig r;
    r.pacer.SetPointerInPicture(inPicture);
    r.Send(FakeEvent::Move, T0, 200, 100);
    for (int i = 0; i < 3; ++i) r.Pass(false, 100);  // the move, the pass after it, a rest
    EXPECT_EQ(r.host.presents.size(), inPicture ? 1u : 0u);
    pc::MouseHideCursor();
    r.Pass(false, 100);
    ASSERT_FALSE(r.host.presents.empty());
    EXPECT_FALSE(r.host.presents.back().pointerShown) << "the hide is shown either way";
  }
}

}  // namespace
