// A freshly started screen for each graphics test, and a way to look at a
// small area of it as text: one character per pixel, '.' for colour 0 and a
// hex digit otherwise.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ega.h"
#include "platform/graph.h"
#include "platform/host_api.h"
#include "platform/machine_reset.h"
#include "services_fake_host.h"

namespace gfxtest {

using Art = std::vector<std::string>;

inline Art ArtOf(int page, int x1, int y1, int x2, int y2) {
  Art art;
  for (int y = y1; y <= y2; ++y) {
    std::string row;
    for (int x = x1; x <= x2; ++x) {
      const int c = pc::PixelAt(page, x, y);
      row += c == 0 ? '.' : "0123456789ABCDEF"[c];
    }
    art.push_back(row);
  }
  return art;
}

inline Art ArtOf(int x1, int y1, int x2, int y2) {
  return ArtOf(0, x1, y1, x2, y2);
}

inline int CountColour(int page, int colour) {
  int n = 0;
  for (int y = 0; y < pc::SCREEN_HEIGHT; ++y) {
    for (int x = 0; x < pc::SCREEN_WIDTH; ++x) n += pc::PixelAt(page, x, y) == colour;
  }
  return n;
}

inline bool AdapterInDefaultState() {
  const pc::EgaState& ega = pc::Ega();
  return ega.mapMask == 0x0F && ega.writeMode == 0 && ega.readMap == 0;
}

class GraphTest : public ::testing::Test {
 protected:
  void SetUp() override {
    pc::SetHost(&host);
    pc::ResetMachine();
    pc::InitGraph();
  }
  void TearDown() override {
    pc::ResetGraph();
    pc::SetHost(nullptr);
  }
  FakeHost host;
};

}  // namespace gfxtest
