/*
 * Checks the path of a key from the translation of a host's key, through the buffer, to the
 * program's reads. PushKey stores a character, a scan code and the shift keys held; ReadKey hands
 * an extended key out as two bytes, while ReadWholeKey takes it in one go. A read of an empty
 * buffer goes to the host at wait points, so those tests need a host that pushes a key from its
 * callback. The buffer and the flag byte are shared by the tests, and the fixture clears the
 * keyboard on both sides of each one.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "platform/bios_keys.h"
#include "platform/host_api.h"
#include "platform/keyboard.h"
#include "services_fake_host.h"

namespace {

class Keyboard : public ::testing::Test {
 protected:
  void SetUp() override { pc::ClearKeyboard(); }
  void TearDown() override { pc::ClearKeyboard(); }
};

TEST_F(Keyboard, ExtendedKeyIsZeroThenScanCodeFromOneEntry) {
  pc::PushKey(0, 59, 0);
  pc::PushKey('a', 30, 0);
  EXPECT_TRUE(pc::KeyPressed());
  EXPECT_EQ(pc::ReadKey(), 0);
  EXPECT_TRUE(pc::KeyPressed());  // the scan code is still to come
  EXPECT_FALSE(pc::KeyBufferEmpty());
  EXPECT_EQ(pc::ReadKey(), 59);
  EXPECT_EQ(pc::ReadKey(), 'a');
  EXPECT_FALSE(pc::KeyPressed());
  EXPECT_TRUE(pc::KeyBufferEmpty());
}

TEST_F(Keyboard, WholeKeyTakesAnExtendedKeysScanCodeAndNothingMore) {
  pc::PushKey(0, 59, 0);
  pc::PushKey('a', 30, 0);
  pc::PushKey(0, 72, 0);
  const pc::WholeKey f1 = pc::ReadWholeKey();
  EXPECT_EQ(f1.character, 0);
  EXPECT_EQ(f1.scanCode, 59);
  const pc::WholeKey a = pc::ReadWholeKey();
  EXPECT_EQ(a.character, 'a');
  // The entry was pushed with scan code 30, but a scan code is passed on only when the character
  // is 0.
  EXPECT_EQ(a.scanCode, 0);
  EXPECT_EQ(pc::ReadKey(), 0);  // the next key is left whole
  EXPECT_EQ(pc::ReadKey(), 72);
  EXPECT_TRUE(pc::KeyBufferEmpty());
}

TEST_F(Keyboard, ReadingAnEntryPutsItsShiftKeysIntoTheFlagByte) {
  // Alt is set here so that the first read has something to remove: the entry's shift keys replace
  // the old ones, while Scroll Lock is not one of them and stays.
  pc::SetKbdFlags(pc::KBD_SCROLL_LOCK | pc::KBD_ALT);
  pc::PushKey(0, 15, pc::KBD_LEFT_SHIFT);
  pc::PushKey(13, 28, 0);
  EXPECT_EQ(pc::GetKbdFlags(), pc::KBD_SCROLL_LOCK | pc::KBD_ALT);  // not before the read
  pc::ReadKey();
  EXPECT_EQ(pc::GetKbdFlags(), pc::KBD_SCROLL_LOCK | pc::KBD_LEFT_SHIFT);
  pc::ReadKey();
  EXPECT_EQ(pc::GetKbdFlags(), pc::KBD_LEFT_SHIFT | pc::KBD_SCROLL_LOCK);  // second byte: no change
  pc::ReadKey();
  EXPECT_EQ(pc::GetKbdFlags(), pc::KBD_SCROLL_LOCK);
  pc::SetKbdFlags(pc::GetKbdFlags() & ~pc::KBD_SCROLL_LOCK);  // the program clears Scroll Lock
  EXPECT_EQ(pc::GetKbdFlags(), 0);
}

TEST_F(Keyboard, BufferHoldsFifteenKeys) {
  // Twenty keys, 'a' to 't', are offered. The first fifteen stay, up to 'o', and the later ones
  // are dropped without pushing out older keys.
  for (int i = 0; i < 20; ++i) pc::PushKey(static_cast<uint8_t>('a' + i), 0, 0);
  std::string read;
  while (pc::KeyPressed()) read.push_back(static_cast<char>(pc::ReadKey()));
  EXPECT_EQ(read, "abcdefghijklmno");
}

// Each turn of a read that waits is a wait point of the caller's loop; a
// key already there, or the second byte of an extended one, needs none, and
// KeyPressed never reaches the host.
TEST_F(Keyboard, BlockingReadWaitsAtAWaitPointEachTurn) {
  FakeHost host;
  ScopedHost scoped(host);
  // Two turns pass with nothing to read and the third brings F1, hence the three wait points
  // below. Without a push the read would go on waiting, as this host does nothing else to end it.
  host.onWaitPoint = [](int n) {
    if (n == 3) pc::PushKey(0, 59, 0);
  };
  EXPECT_FALSE(pc::KeyPressed());
  const pc::WholeKey key = pc::ReadWholeKey("title");
  EXPECT_EQ(key.scanCode, 59);
  ASSERT_EQ(host.waitPoints.size(), 3u);
  for (const pc::WaitPointInfo& at : host.waitPoints) {
    EXPECT_STREQ(at.name, "title");
    EXPECT_FALSE(at.timed);
  }
  EXPECT_STREQ(pc::CurrentWaitPoint(), "title");

  pc::PushKey('x', 45, 0);
  EXPECT_TRUE(pc::KeyPressed());
  EXPECT_EQ(pc::ReadKey(), 'x');
  host.onWaitPoint = [](int) { pc::PushKey('y', 21, 0); };
  EXPECT_EQ(pc::ReadKey(), 'y');
  EXPECT_STREQ(host.waitPoints.back().name, pc::WAIT_KEY);  // a bare read's own name
  // Only the read of 'y' added one to the earlier three; 'x' was already in the buffer.
  EXPECT_EQ(host.waitPoints.size(), 4u);
}

TEST_F(Keyboard, BlockingReadWithNoHostFailsInsteadOfHanging) {
  // Needs the real state of no host installed, which ScopedHost restores when a test ends. The
  // failed read must also leave the keyboard usable, as the next push and read show.
  EXPECT_THROW(pc::ReadKey(), std::logic_error);
  pc::PushKey('k', 0, 0);
  EXPECT_EQ(pc::ReadKey(), 'k');
}

// A key name and the shift keys held, then the character and scan code expected from them.
struct KeyCase {
  const char* name;
  uint8_t shiftKeys;
  uint8_t character, scanCode;
};

TEST(BiosKeys, NamedKeysWithModifiers) {
  // For function keys each modifier moves the scan code: F1 is 59 plain, 84 with Shift, 94 with
  // Ctrl and 104 with Alt. With all three held Alt wins, so F10 gives 68 + 45 = 113. Shift leaves
  // Up alone but turns Tab into an extended key, character 0 with the same scan code 15.
  const KeyCase cases[] = {
      {"F1", 0, 0, 59},
      {"F10", 0, 0, 68},
      {"F1", pc::KBD_LEFT_SHIFT, 0, 84},
      {"F10", pc::KBD_RIGHT_SHIFT, 0, 93},
      {"F1", pc::KBD_CTRL, 0, 94},
      {"F1", pc::KBD_ALT, 0, 104},
      {"F10", pc::KBD_ALT | pc::KBD_CTRL | pc::KBD_LEFT_SHIFT, 0, 113},
      {"Home", 0, 0, 71},
      {"Up", 0, 0, 72},
      {"PgUp", 0, 0, 73},
      {"Left", 0, 0, 75},
      {"Right", 0, 0, 77},
      {"End", 0, 0, 79},
      {"Down", 0, 0, 80},
      {"PgDn", 0, 0, 81},
      {"Ins", 0, 0, 82},
      {"Del", 0, 0, 83},
      {"Up", pc::KBD_LEFT_SHIFT, 0, 72},
      {"Tab", 0, 9, 15},
      {"Tab", pc::KBD_LEFT_SHIFT, 0, 15},
      {"Tab", pc::KBD_RIGHT_SHIFT, 0, 15},
      {"Enter", 0, 13, 28},
      {"Esc", 0, 27, 1},
      {"Backspace", 0, 8, 14},
      {"Space", 0, 32, 57},
  };
  for (const KeyCase& c : cases) {
    auto key = pc::PcKeyByName(c.name);
    ASSERT_TRUE(key) << c.name;
    pc::BiosKey k = pc::TranslateNamedKey(*key, c.shiftKeys);
    // The cast prints the flags as a number; a uint8_t would go out as a character.
    EXPECT_EQ(k.character, c.character) << c.name << " " << int(c.shiftKeys);
    EXPECT_EQ(k.scanCode, c.scanCode) << c.name << " " << int(c.shiftKeys);
  }
  // Names outside the table and names in the wrong case give an empty result, which callers must
  // test before using it.
  EXPECT_FALSE(pc::PcKeyByName("F11"));
  EXPECT_FALSE(pc::PcKeyByName("enter"));
}

TEST(BiosKeys, CharactersWithCtrlAndAlt) {
  struct CharCase {
    uint8_t in, shiftKeys, character, scanCode;
  };
  // Ctrl turns a letter into its place in the alphabet, so 'Z' gives 26. Alt gives character 0 and
  // leaves the key to the scan code, with a range of its own for digits. Ctrl does nothing to
  // 0x84, which is no ASCII letter.
  const CharCase cases[] = {
      {'a', 0, 'a', 30},
      {'A', pc::KBD_LEFT_SHIFT, 'A', 30},
      {'a', pc::KBD_CTRL, 1, 30},
      {'Z', pc::KBD_CTRL, 26, 44},
      {'q', pc::KBD_ALT, 0, 16},
      {'1', pc::KBD_ALT, 0, 120},
      {'0', pc::KBD_ALT, 0, 129},
      {'7', 0, '7', 0},
      {0x84, pc::KBD_CTRL, 0x84, 0},
  };
  for (const CharCase& c : cases) {
    pc::BiosKey k = pc::TranslateCharacter(c.in, c.shiftKeys);
    EXPECT_EQ(k.character, c.character) << int(c.in);
    EXPECT_EQ(k.scanCode, c.scanCode) << int(c.in);
  }
}

}  // namespace
