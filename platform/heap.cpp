#include "platform/heap.h"

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <map>
#include <memory>

#include "platform/host_api.h"
#include "platform/system.h"

// GCC says __SANITIZE_ADDRESS__, clang __has_feature(address_sanitizer).
#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define BOURSE_ASAN 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__) || defined(BOURSE_ASAN)
#include <sanitizer/asan_interface.h>
#define BOURSE_POISON(p, n) ASAN_POISON_MEMORY_REGION(p, n)
#define BOURSE_UNPOISON(p, n) ASAN_UNPOISON_MEMORY_REGION(p, n)
#else
#define BOURSE_POISON(p, n) ((void)(p), (void)(n))
#define BOURSE_UNPOISON(p, n) ((void)(p), (void)(n))
#endif

namespace pc {
namespace {

// The run time hands out memory in 8-byte units.
inline constexpr size_t HEAP_GRANULE = 8;
inline constexpr int RUN_ERROR_HEAP_OVERFLOW = 203;
inline constexpr int RUN_ERROR_INVALID_POINTER = 204;
static_assert(IsRunErrorNumber(RUN_ERROR_HEAP_OVERFLOW) &&
              IsRunErrorNumber(RUN_ERROR_INVALID_POINTER));

size_t RoundUp(size_t size) {
  return (size + HEAP_GRANULE - 1) / HEAP_GRANULE * HEAP_GRANULE;
}

struct Heap {
  std::unique_ptr<uint8_t[]> arena;
  size_t size = 0;
  std::map<size_t, size_t> free;  // offset -> length, in address order

  explicit Heap(size_t bytes) : size(bytes / HEAP_GRANULE * HEAP_GRANULE) {
    arena.reset(new uint8_t[size ? size : 1]);
    if (size) free.emplace(0, size);
    // Freed memory stays poisoned, so a block used after FreeMem is caught.
    BOURSE_POISON(arena.get(), size);
  }
  ~Heap() { BOURSE_UNPOISON(arena.get(), size); }
};

std::unique_ptr<Heap> current;

Heap& Current() {
  if (!current) current = std::make_unique<Heap>(DEFAULT_HEAP_BUDGET);
  return *current;
}

}  // namespace

void SetHeapBudget(size_t bytes) {
  current.reset();
  current = std::make_unique<Heap>(bytes);
}

void* GetMem(size_t size, std::string_view forFile) {
  Heap& h = Current();
  // A request for nothing gets a place that holds nothing.
  static uint8_t nothing;
  if (size == 0) return &nothing;
  size_t need = RoundUp(size);
  for (auto it = h.free.begin(); it != h.free.end(); ++it) {
    if (it->second < need) continue;
    size_t offset = it->first, left = it->second - need;
    h.free.erase(it);
    if (left) h.free.emplace(offset + need, left);
    uint8_t* block = h.arena.get() + offset;
    // Only the bytes asked for: a read into the granule's slack is caught too.
    BOURSE_UNPOISON(block, size);
    return block;
  }
  RunError(RUN_ERROR_HEAP_OVERFLOW, forFile);
}

void FreeMem(void* block, size_t size) {
  Heap& h = Current();
  if (size == 0) return;
  size_t length = RoundUp(size);
  auto* p = static_cast<uint8_t*>(block);
  auto base = reinterpret_cast<uintptr_t>(h.arena.get());
  auto address = reinterpret_cast<uintptr_t>(p);
  if (!p || address < base || address - base > h.size || (address - base) % HEAP_GRANULE ||
      length > h.size - (address - base)) {
    RunError(RUN_ERROR_INVALID_POINTER);
  }
  size_t offset = address - base;
  // Neither the block nor any part of it may be free already.
  auto next = h.free.lower_bound(offset);
  if (next != h.free.end() && next->first < offset + length) RunError(RUN_ERROR_INVALID_POINTER);
  if (next != h.free.begin()) {
    auto prev = std::prev(next);
    if (prev->first + prev->second > offset) RunError(RUN_ERROR_INVALID_POINTER);
  }
  BOURSE_POISON(p, length);
  // Coalesce with the free neighbours on both sides.
  if (next != h.free.end() && next->first == offset + length) {
    length += next->second;
    next = h.free.erase(next);
  }
  if (next != h.free.begin()) {
    auto prev = std::prev(next);
    if (prev->first + prev->second == offset) {
      prev->second += length;
      return;
    }
  }
  h.free.emplace(offset, length);
}

size_t MemAvail() {
  size_t total = 0;
  for (const auto& [offset, length] : Current().free) total += length;
  return total;
}

size_t MaxAvail() {
  size_t largest = 0;
  for (const auto& [offset, length] : Current().free) largest = std::max(largest, length);
  return largest;
}

}  // namespace pc
