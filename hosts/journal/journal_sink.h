// Where a journal's lines go as they are made: a file, the browser's
// storage, or memory until the game's journal has a place.
#pragma once

#include <string>
#include <string_view>
#include <utility>

namespace host {

class JournalSink {
 public:
  virtual ~JournalSink() = default;
  // Appends whole lines. `restMayFollow`: the program may rest after this,
  // for as long as the player thinks, so what is written should be made to
  // last now.
  virtual void Append(std::string_view lines, bool restMayFollow) = 0;
};

// Keeps the lines in memory until they have a place; from then on it passes
// everything on.
class BufferedSink final : public JournalSink {
 public:
  void Append(std::string_view lines, bool restMayFollow) override {
    if (target_) {
      target_->Append(lines, restMayFollow);
    } else {
      text_ += lines;
    }
  }
  // The lines kept so far, no longer kept.
  std::string Take() { return std::exchange(text_, {}); }
  // Every line from now on goes to `target`.
  void Forward(JournalSink& target) { target_ = &target; }

 private:
  std::string text_;
  JournalSink* target_ = nullptr;
};

// A game that is not kept.
class DiscardSink final : public JournalSink {
 public:
  void Append(std::string_view, bool) override {}
};

}  // namespace host
