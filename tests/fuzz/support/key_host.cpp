/*
 * Types a scripted list of keys into a modal loop from its wait points. Type resets the script,
 * and AtWaitPoint pushes the next key once the buffer is empty; stalled_ counts the passes since
 * the last push, and Require aborts when it reaches the limit.
 */
#include "tests/fuzz/support/key_host.h"

#include "tests/fuzz/support/fuzz_support.h"

namespace fuzz {
namespace {

// A loop that has read nothing for this many passes has stopped reading.
constexpr uint32_t STALLED_PASSES = 100000;
constexpr uint32_t DAY_HUNDREDTHS = 24u * 3600 * 100;

}  // namespace

void KeyHost::Type(std::initializer_list<Key> keys) {
  keys_.clear();
  shifts_.clear();
  for (const Key& k : keys) {
    keys_.push_back(pc::TranslateNamedKey(k.key, k.shiftKeys));
    shifts_.push_back(k.shiftKeys);
  }
  next_ = 0;
  stalled_ = 0;
}

void KeyHost::AtWaitPoint(const pc::WaitPointInfo&) {
  // Wraps at midnight: 8639999 is followed by 0.
  clock_ = (clock_ + 1) % DAY_HUNDREDTHS;
  if (!pc::KeyBufferEmpty()) {
    Require(++stalled_ < STALLED_PASSES, "the program reads the keys typed");
    return;
  }
  if (next_ < keys_.size()) {
    pc::PushKey(keys_[next_].character, keys_[next_].scanCode, shifts_[next_]);
    ++next_;
    stalled_ = 0;
    return;
  }
  Require(++stalled_ < STALLED_PASSES, "the program comes back once its keys are typed");
}

}  // namespace fuzz
