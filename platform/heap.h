// A block heap with a fixed budget, so that "largest free block" is a real
// figure and the program's memory decisions happen as they did.
#pragma once

#include <cstddef>

namespace pc {

// A real-mode program's heap.
inline constexpr size_t DEFAULT_HEAP_BUDGET = 400 * 1024;

// Resets the heap to an empty arena of `bytes` (start-up, tests). Earlier
// blocks become invalid.
void SetHeapBudget(size_t bytes);
// A block of `size` bytes; heap overflow is run-time error 203.
void* GetMem(size_t size);
void FreeMem(void* block, size_t size);
size_t MemAvail();  // total free bytes
size_t MaxAvail();  // largest free block

}  // namespace pc
