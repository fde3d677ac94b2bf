// A block heap with a fixed budget, so that "largest free block" is a real
// figure and the program's memory decisions happen as they did. The budget
// is the front door's to set (SetHeapBudget, platform/host_api.h).
#pragma once

#include <cstddef>
#include <string_view>

namespace pc {

// A block of `size` bytes; heap overflow is run-time error 203. A block for
// a file's contents names that file in the report.
void* GetMem(size_t size, std::string_view forFile = {});
void FreeMem(void* block, size_t size);
size_t MemAvail();  // total free bytes
size_t MaxAvail();  // largest free block

}  // namespace pc
