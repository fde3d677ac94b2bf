#include "platform/wait_point.h"

#include <cstring>

#include "platform/ega.h"
#include "platform/host_api.h"
#include "platform/host_calls.h"

namespace pc {
namespace {

inline constexpr uint32_t PAGE_BYTES = uint32_t{BYTES_PER_ROW} * SCREEN_HEIGHT;

// What a viewer sees of the adapter: the visible page's planes, the
// palette, which page and whether graphics are on.
struct Picture {
  uint8_t planes[4][PAGE_BYTES];
  uint8_t palette[16];
  int visualPage;
  bool graphicsMode;
};

struct WaitPoints {
  const char* current = "";
  bool seenPicture = false;
  uint64_t generation = 0;
  Picture picture;
};

WaitPoints& Points() {
  static WaitPoints points;
  return points;
}

uint32_t PageStart(int page) {
  return page ? PAGE1_OFFSET : 0;
}

bool SamePicture(const Picture& p, const EgaState& ega) {
  if (p.visualPage != ega.visualPage || p.graphicsMode != ega.graphicsMode) return false;
  if (std::memcmp(p.palette, ega.palette, sizeof p.palette) != 0) return false;
  const uint32_t start = PageStart(ega.visualPage);
  for (int plane = 0; plane < 4; ++plane) {
    if (std::memcmp(p.planes[plane], ega.plane[plane] + start, PAGE_BYTES) != 0) return false;
  }
  return true;
}

void Keep(Picture& p, const EgaState& ega) {
  p.visualPage = ega.visualPage;
  p.graphicsMode = ega.graphicsMode;
  std::memcpy(p.palette, ega.palette, sizeof p.palette);
  const uint32_t start = PageStart(ega.visualPage);
  for (int plane = 0; plane < 4; ++plane) {
    std::memcpy(p.planes[plane], ega.plane[plane] + start, PAGE_BYTES);
  }
}

// Whether the visible picture differs from the one at the previous wait
// point. The generation says whether anything was written at all; only then
// is the picture compared, since a pass may draw what was already there (a
// moving outline erased and drawn again in its place).
bool PictureChanged() {
  WaitPoints& w = Points();
  const EgaState& ega = Ega();
  if (w.seenPicture && ega.generation == w.generation) return false;
  const bool changed = !w.seenPicture || !SamePicture(w.picture, ega);
  w.generation = ega.generation;
  w.seenPicture = true;
  if (changed) Keep(w.picture, ega);
  return changed;
}

void Reach(const char* name, bool timed, uint32_t deadline) {
  Points().current = name;
  WaitPointInfo at;
  at.name = name;
  at.timed = timed;
  at.deadline = deadline;
  at.pictureChanged = PictureChanged();
  CurrentHost().AtWaitPoint(at);
}

}  // namespace

void WaitPoint(const char* name) {
  Reach(name, false, 0);
}

void WaitPoint(const char* name, uint32_t deadline) {
  Reach(name, true, deadline);
}

const char* CurrentWaitPoint() {
  return Points().current;
}

void ResetWaitPoints() {
  WaitPoints& w = Points();
  w.current = "";
  w.seenPicture = false;
}

}  // namespace pc
