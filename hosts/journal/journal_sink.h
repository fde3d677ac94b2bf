// Where a journal's lines go as they are made: a file, the browser's
// storage, or memory until the game's journal has a place.
#pragma once

#include <string>
#include <string_view>

namespace host {

class JournalSink {
 public:
  virtual ~JournalSink() = default;
  // Appends whole lines. `restMayFollow`: the program may rest after this,
  // for as long as the player thinks, so what is written should be made to
  // last now.
  virtual void Append(std::string_view lines, bool restMayFollow) = 0;
};

// Keeps the lines in memory until it is given a place for them; from then on
// it passes everything on.
class BufferedSink final : public JournalSink {
 public:
  void Append(std::string_view lines, bool restMayFollow) override {
    if (target_) {
      target_->Append(lines, restMayFollow);
    } else {
      text_ += lines;
    }
  }
  // Everything kept so far goes to `target`, then every line that follows.
  void SendTo(JournalSink& target) {
    target_ = &target;
    if (!text_.empty()) target.Append(text_, true);
    text_.clear();
  }
  const std::string& Kept() const { return text_; }

 private:
  std::string text_;
  JournalSink* target_ = nullptr;
};

}  // namespace host
