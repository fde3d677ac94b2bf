// The SDL host on SDL's offscreen video driver: events go in through SDL's
// queue, and come out as keyboard entries, pointer moves and exits; the
// window's title, size limits and remembered settings; the pointer's cursor.
#include "hosts/sdl/sdl_host.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

#include "hosts/sdl/pointer_cursor.h"
#include "hosts/view/screen_frame.h"
#include "hosts/view/view_rect.h"
#include "platform/clock.h"
#include "platform/graph.h"
#include "platform/host_api.h"
#include "platform/keyboard.h"
#include "platform/machine_reset.h"
#include "platform/mouse.h"
#include "platform/system.h"
#include "platform/wait_point.h"
#include "tests/support/scratch_dir.h"

namespace {

class SdlHost : public ::testing::Test {
 protected:
  void SetUp() override {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    // The window's framebuffer: no GL libraries loaded and unloaded in tests.
    setenv("BOURSE_PRESENTER", "framebuffer", 1);
    pc::ResetMachine();
    Start();
  }
  void TearDown() override { Stop(); }

  void Start(const host::SdlHostOptions& options = {}) {
    try {
      host_ = host::MakeSdlHost(options);
    } catch (const std::exception& e) {
      GTEST_SKIP() << e.what();
    }
    pc::MouseSetPresent(true);  // as app::Run sets it for the game
    pc::SetHost(host_.get());
    pc::InitGraph();
    window_ = nullptr;
    for (Uint32 id = 1; !window_ && id < 64; ++id) window_ = SDL_GetWindowFromID(id);
  }
  void Stop() {
    pc::SetHost(nullptr);
    host_.reset();
    pc::ResetMachine();
  }

  void Key(SDL_Keycode sym, uint16_t mod = KMOD_NONE, const char* text = nullptr) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = sym;
    e.key.keysym.mod = mod;
    SDL_PushEvent(&e);
    if (text) Text(text);
    SDL_Event up = e;
    up.type = SDL_KEYUP;
    SDL_PushEvent(&up);
  }
  void Text(const char* text) {
    SDL_Event t{};
    t.type = SDL_TEXTINPUT;
    SDL_strlcpy(t.text.text, text, sizeof t.text.text);
    SDL_PushEvent(&t);
  }
  void PushButton(Uint32 type, int x, int y) {
    SDL_Event e{};
    e.type = type;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = x;
    e.button.y = y;
    SDL_PushEvent(&e);
  }
  // A wait point that never sleeps: its loop's time is already up.
  static void Pump() { pc::WaitPoint("test", pc::TimeOfDayHundredths()); }
  // Everything the buffer holds after a wait point, one ReadKey byte after
  // another.
  std::vector<int> Read() {
    Pump();
    std::vector<int> bytes;
    while (pc::KeyPressed()) bytes.push_back(pc::ReadKey());
    return bytes;
  }

  std::unique_ptr<pc::Host> host_;
  SDL_Window* window_ = nullptr;
};

TEST_F(SdlHost, OneKeyPressGivesOneEntry) {
  Key(SDLK_F1);
  Key(SDLK_a, KMOD_NONE, "a");
  Key(SDLK_d, KMOD_NONE, "Д");  // a Russian layout's letter
  Key(SDLK_RETURN);
  Key(SDLK_SPACE, KMOD_NONE, " ");
  Key(SDLK_c, KMOD_LCTRL);
  Key(SDLK_x, KMOD_LALT, "x");  // a text event after Alt+key is not a second press
  Key(SDLK_KP_8);               // the keypad's Up, without Num Lock
  Key(SDLK_KP_8, KMOD_NUM, "8");
  Text("€");  // nothing in CP866 for it
  EXPECT_EQ(Read(), (std::vector<int>{0, 59, 'a', 0x84, 13, ' ', 3, 0, 45, 0, 72, '8'}));
}

TEST_F(SdlHost, ModifiersGoWithTheEntryAndScrollLockToggles) {
  Key(SDLK_TAB, KMOD_LSHIFT);
  Key(SDLK_TAB, KMOD_RSHIFT);
  Key(SDLK_F2, KMOD_LALT);
  Pump();
  ASSERT_TRUE(pc::KeyPressed());
  EXPECT_EQ(pc::ReadKey(), 0);
  EXPECT_EQ(pc::ReadKey(), 15);
  EXPECT_EQ(pc::GetKbdFlags(), pc::KBD_LEFT_SHIFT);
  pc::ReadKey();
  EXPECT_EQ(pc::ReadKey(), 15);
  EXPECT_EQ(pc::GetKbdFlags(), pc::KBD_RIGHT_SHIFT);
  pc::ReadKey();
  EXPECT_EQ(pc::ReadKey(), 105);
  EXPECT_EQ(pc::GetKbdFlags(), pc::KBD_ALT);

  Key(SDLK_SCROLLLOCK, KMOD_SCROLL);  // the lock goes on
  Pump();
  EXPECT_FALSE(pc::KeyPressed());
  EXPECT_EQ(pc::GetKbdFlags() & pc::KBD_SCROLL_LOCK, pc::KBD_SCROLL_LOCK);
  Key(SDLK_SCROLLLOCK);
  Key(SDLK_F11);                // fullscreen, not the program's
  Key(SDLK_RETURN, KMOD_LALT);  // the same
  Pump();
  EXPECT_FALSE(pc::KeyPressed());
  EXPECT_EQ(pc::GetKbdFlags() & pc::KBD_SCROLL_LOCK, 0);

  // Every press toggles the flag, whatever the light: after the program has
  // cleared it (a keyboard move ends so), the press that puts the light out
  // sets it again. F12 is the same key; a held key's repeats are not presses.
  const struct {
    SDL_Keycode sym;
    uint16_t mod;
  } presses[] = {{SDLK_SCROLLLOCK, KMOD_SCROLL}, {SDLK_F12, KMOD_NONE}};
  for (const auto& p : presses) {
    SCOPED_TRACE(p.sym);
    pc::SetKbdFlags(pc::GetKbdFlags() & ~pc::KBD_SCROLL_LOCK);
    Key(p.sym, KMOD_NONE);
    Pump();
    EXPECT_FALSE(pc::KeyPressed());
    EXPECT_EQ(pc::GetKbdFlags() & pc::KBD_SCROLL_LOCK, pc::KBD_SCROLL_LOCK);
    SDL_Event repeat{};
    repeat.type = SDL_KEYDOWN;
    repeat.key.keysym.sym = p.sym;
    repeat.key.repeat = 1;
    SDL_PushEvent(&repeat);
    Pump();
    EXPECT_EQ(pc::GetKbdFlags() & pc::KBD_SCROLL_LOCK, pc::KBD_SCROLL_LOCK);
    Key(p.sym, p.mod);
    Pump();
    EXPECT_EQ(pc::GetKbdFlags() & pc::KBD_SCROLL_LOCK, 0);
  }
}

TEST_F(SdlHost, PointerAndButtonsMapThroughTheLetterbox) {
  ASSERT_NE(window_, nullptr);
  pc::MouseReset();
  int w, h;
  SDL_GetWindowSize(window_, &w, &h);
  SDL_Event e{};
  e.type = SDL_MOUSEMOTION;
  e.motion.x = w / 2;
  e.motion.y = h / 2;
  SDL_PushEvent(&e);
  e = SDL_Event{};
  e.type = SDL_MOUSEBUTTONDOWN;
  e.button.button = SDL_BUTTON_LEFT;
  e.button.x = w - 1;
  e.button.y = h + 50;
  SDL_PushEvent(&e);
  Pump();
  int x, y, buttons;
  pc::MouseGetState(x, y, buttons);
  EXPECT_EQ(x, 639);
  EXPECT_EQ(y, 349);
  EXPECT_EQ(buttons, pc::MOUSE_LEFT_DOWN);
  int dx, dy;
  pc::MouseGetMotion(dx, dy);
  EXPECT_EQ(dx, 319);  // from the centre, where the motion event put it
  EXPECT_EQ(dy, 174);
}

// A press and its release taken at one wait point: the program still sees
// the button down once, and the events behind the release wait until a mouse
// query has seen it.
TEST_F(SdlHost, AClickShorterThanAPassIsSeenAsAPress) {
  ASSERT_NE(window_, nullptr);
  pc::MouseReset();
  int w, h;
  SDL_GetWindowSize(window_, &w, &h);
  PushButton(SDL_MOUSEBUTTONDOWN, w / 4, h / 4);
  PushButton(SDL_MOUSEBUTTONUP, w / 4, h / 4);
  SDL_Event motion{};
  motion.type = SDL_MOUSEMOTION;
  motion.motion.x = w / 2;
  motion.motion.y = h / 2;
  SDL_PushEvent(&motion);
  Key(SDLK_F3);
  Pump();
  Pump();  // no query between: nothing moves on
  int x, y, buttons;
  pc::MouseGetState(x, y, buttons);
  EXPECT_EQ(buttons, pc::MOUSE_LEFT_DOWN);
  EXPECT_EQ(x, 160);
  EXPECT_FALSE(pc::KeyPressed());  // behind the release, which is not seen yet
  Pump();
  pc::MouseGetState(x, y, buttons);
  EXPECT_EQ(buttons, 0);
  EXPECT_EQ(x, 160);  // the motion waits for the release to be seen
  Pump();
  pc::MouseGetState(x, y, buttons);
  EXPECT_EQ(x, 320);
  EXPECT_TRUE(pc::KeyPressed());
  int count;
  pc::MouseGetPress(pc::MOUSE_LEFT, count, x, y, buttons);
  EXPECT_EQ(count, 1);
}

// Held on a spot whose action changed the picture, the button repeats only
// after a pause, so a release in that pause ends the press with one action.
TEST_F(SdlHost, AHeldButtonPausesBeforeItsFirstRepeat) {
  ASSERT_NE(window_, nullptr);
  pc::MouseReset();
  PushButton(SDL_MOUSEBUTTONDOWN, 10, 10);
  Pump();
  int x, y, buttons;
  pc::MouseGetState(x, y, buttons);
  ASSERT_EQ(buttons, pc::MOUSE_LEFT_DOWN);
  pc::PutPixel(0, 0, 1 + pc::GetPixel(0, 0) % 15);  // the press's action
  SDL_TimerID timer = SDL_AddTimer(
      50,
      [](Uint32, void*) -> Uint32 {
        SDL_Event up{};
        up.type = SDL_MOUSEBUTTONUP;
        up.button.button = SDL_BUTTON_LEFT;
        up.button.x = up.button.y = 10;
        SDL_PushEvent(&up);
        return 0;
      },
      nullptr);
  pc::WaitPoint("main");  // the pause, ended by the release
  SDL_RemoveTimer(timer);
  pc::MouseGetState(x, y, buttons);
  EXPECT_EQ(buttons, 0);
}

TEST_F(SdlHost, TheFirstWindowIsFourThirdsAndLeavesRoomForItsTitleBar) {
  ASSERT_NE(window_, nullptr);
  SDL_Rect usable;
  ASSERT_EQ(SDL_GetDisplayUsableBounds(0, &usable), 0);
  int w, h;
  SDL_GetWindowSize(window_, &w, &h);
  EXPECT_LE(w, usable.w);
  EXPECT_LE(h, std::min(960, usable.h - 48));
  EXPECT_NEAR(w * 3, h * 4, 4);
}

// The program hides the pointer around every pass with input; a hide that
// is over before the next frame would show it must not make it flicker.
// (Without a screen of its own the driver has no cursors: the host draws
// the arrow into the picture.)
TEST_F(SdlHost, APointerHiddenOnlyBrieflyStaysOnTheScreen) {
  ASSERT_NE(window_, nullptr);
  pc::MouseReset();
  pc::MouseMoveTo(100, 100);
  pc::MouseShowCursor();
  // Inside the arrow, which is filled white over the black screen.
  auto pointerOnScreen = [&] {
    SDL_Surface* surface = SDL_GetWindowSurface(window_);
    if (!surface) return false;
    host::ViewRect view = host::LetterboxRect(surface->w, surface->h);
    const int x = view.x + (102 * view.w + view.w / 2) / 640;
    const int y = view.y + (105 * view.h + view.h / 2) / 350;
    Uint32 pixel = 0;
    std::memcpy(&pixel, static_cast<uint8_t*>(surface->pixels) + y * surface->pitch + x * 4, 4);
    return (pixel & 0xFFFFFF) == 0xFFFFFF;
  };
  auto passesFor = [](int ms) {
    auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    while (std::chrono::steady_clock::now() < end) Pump();
  };
  passesFor(120);
  ASSERT_TRUE(pointerOnScreen());
  pc::MouseHideCursor();
  Pump();  // a frame is due here
  EXPECT_TRUE(pointerOnScreen());
  pc::MouseShowCursor();
  pc::MouseHideCursor();
  passesFor(200);
  EXPECT_FALSE(pointerOnScreen());
}

TEST_F(SdlHost, TheWindowIsNamedAndKeepsThePictureReadable) {
  ASSERT_NE(window_, nullptr);
  EXPECT_STREQ(SDL_GetWindowTitle(window_), "Биржа");
  int w, h;
  SDL_GetWindowMinimumSize(window_, &w, &h);
  EXPECT_EQ(w, 320);
  EXPECT_EQ(h, 240);
}

// The size, place and fullscreen at the end are the next start's; the
// command line beats them for its run; a damaged file is passed over with a
// warning and left as it was.
TEST_F(SdlHost, TheWindowsSettingsAreRememberedAndADamagedFileIsLeftAlone) {
  Stop();
  ScratchDir scratch;
  host::SdlHostOptions options;
  options.settingsFile = scratch.Path() / "bourse/window.conf";
  Start(options);
  ASSERT_NE(window_, nullptr);
  SDL_SetWindowSize(window_, 700, 500);
  Pump();
  Stop();
  const std::string kept = ReadWholeFile(options.settingsFile);
  EXPECT_NE(kept.find("size = 700x500\n"), std::string::npos) << kept;
  EXPECT_NE(kept.find("fullscreen = no\n"), std::string::npos) << kept;

  Start(options);
  ASSERT_NE(window_, nullptr);
  int w, h;
  SDL_GetWindowSize(window_, &w, &h);
  EXPECT_EQ(w, 700);
  EXPECT_EQ(h, 500);
  Stop();

  options.windowSize = host::WindowSize{660, 480};
  Start(options);
  ASSERT_NE(window_, nullptr);
  SDL_GetWindowSize(window_, &w, &h);
  EXPECT_EQ(w, 660);
  Stop();

  options.windowSize.reset();
  const std::string damaged = "size = 700x500\nsise = 1x1\n";
  scratch.Write("bourse/window.conf", damaged);
  testing::internal::CaptureStderr();
  Start(options);
  const std::string warning = testing::internal::GetCapturedStderr();
  ASSERT_NE(window_, nullptr);
  EXPECT_EQ(warning, "bourse: ignoring the settings file " + options.settingsFile.string() +
                         ": line 2: unknown setting \"sise\" (it is left as it is)\n");
  SDL_GetWindowSize(window_, &w, &h);
  EXPECT_NE(w, 700);
  Stop();
  EXPECT_EQ(ReadWholeFile(options.settingsFile), damaged);
}

// The cursor is the arrow at the picture's scale: each of its window pixels
// is what the arrow's pixel under its centre is.
TEST(PointerCursor, TheArrowAtThePicturesScale) {
  const host::CursorImage same = host::PointerCursorImage({0, 0, 640, 350});
  ASSERT_EQ(same.width, host::POINTER_WIDTH);
  ASSERT_EQ(same.height, host::POINTER_HEIGHT);
  const host::CursorImage big = host::PointerCursorImage({0, 0, 1280, 960});
  EXPECT_EQ(big.width, 22);
  EXPECT_EQ(big.height, 53);  // 19 rows of 2.74
  for (int y = 0; y < big.height; ++y) {
    for (int x = 0; x < big.width; ++x) {
      const int row = static_cast<int>((y + 0.5) * 350 / 960), col = (x * 2 + 1) / 4;
      const uint32_t want = row >= host::POINTER_HEIGHT ? 0 : same.pixels[row * same.width + col];
      ASSERT_EQ(big.pixels[y * big.width + x], want) << x << "," << y;
    }
  }
  EXPECT_EQ(same.pixels[0], 0xFF000000u);                   // the hot spot's outline
  EXPECT_EQ(same.pixels[5 * same.width + 2], 0xFFFFFFFFu);  // the fill
  EXPECT_EQ(same.pixels[5 * same.width + 9], 0x00000000u);  // beside it, clear
}

TEST_F(SdlHost, ClosingTheWindowHaltsWithTheExitHooks) {
  bool hook = false;
  pc::AddExitHook([&] { hook = true; });
  SDL_Event e{};
  e.type = SDL_QUIT;
  SDL_PushEvent(&e);
  try {
    Pump();
    FAIL() << "the close did not end the program";
  } catch (const pc::ProgramExit& exit) {
    EXPECT_EQ(exit.code, 0);
  }
  EXPECT_TRUE(hook);
}

TEST_F(SdlHost, DelayReallyWaitsTakesNoInputAndTextModeClosesTheWindow) {
  Key(SDLK_a, KMOD_NONE, "a");
  auto start = std::chrono::steady_clock::now();
  pc::Delay(30);
  EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(30));
  EXPECT_FALSE(pc::KeyPressed()) << "the key came in during the delay";
  EXPECT_EQ(Read(), std::vector<int>{'a'});
  ASSERT_NE(window_, nullptr);
  Uint32 id = SDL_GetWindowID(window_);
  pc::RestoreCrtMode();
  EXPECT_EQ(SDL_GetWindowFromID(id), nullptr);
  EXPECT_FALSE(pc::KeyPressed());
}

// At rest (no input, the passes change nothing) a wait point sleeps until
// the next event; one that ends by itself sleeps until its deadline.
TEST_F(SdlHost, ARestingWaitPointSleepsUntilAnEventOrItsDeadline) {
  Pump();
  Pump();  // the picture of InitGraph has been seen
  SDL_TimerID timer = SDL_AddTimer(
      60,
      [](Uint32, void*) -> Uint32 {
        SDL_Event e{};
        e.type = SDL_KEYDOWN;
        e.key.keysym.sym = SDLK_F5;
        SDL_PushEvent(&e);
        return 0;
      },
      nullptr);
  pc::WaitPoint("main");
  SDL_RemoveTimer(timer);
  EXPECT_TRUE(pc::KeyPressed());
  EXPECT_EQ(pc::ReadKey(), 0);
  EXPECT_EQ(pc::ReadKey(), 63);

  pc::WaitPoint("main");  // the pass after the input runs without a rest
  const uint32_t deadline = pc::TimeOfDayHundredths() + 5;
  pc::WaitPoint("click", deadline);
  EXPECT_GE(pc::TimeOfDayHundredths(), deadline);
  EXPECT_FALSE(pc::KeyPressed());
}

}  // namespace
