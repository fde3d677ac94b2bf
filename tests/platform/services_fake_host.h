// A scripted host for the service tests: counts polls, can deliver a key on
// a given poll, and keeps a virtual clock.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "platform/host/host_api.h"

struct FakeHost : pc::Host {
  struct Result {
    pc::PollKind kind;
    bool found;
  };
  int polls = 0;
  std::vector<Result> results;
  std::function<void(int poll)> onPoll;  // runs inside Poll, with the poll's number from 1
  uint32_t clock = 0;
  std::vector<unsigned> delays;
  int graphicsStarted = 0, textRestored = 0;

  void Poll(pc::PollKind) override {
    ++polls;
    if (onPoll) onPoll(polls);
  }
  void PollResult(pc::PollKind kind, bool found) override { results.push_back({kind, found}); }
  uint32_t TimeOfDayHundredths() override { return clock; }
  void Delay(unsigned ms) override {
    delays.push_back(ms);
    clock += ms / 10;
  }
  void GraphicsStarted() override { ++graphicsStarted; }
  void TextModeRestored() override { ++textRestored; }
};

// Installs the host for one test and takes it away again.
struct ScopedHost {
  explicit ScopedHost(pc::Host& host) { pc::SetHost(&host); }
  ~ScopedHost() { pc::SetHost(nullptr); }
};
