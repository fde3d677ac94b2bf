// Picture fixtures: pages in the loader's byte order, .pic files made of
// given run bytes, and the adapter's plane bytes.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/ega.h"
#include "platform/graph.h"
#include "platform/heap.h"
#include "platform/host_api.h"
#include "platform/machine_reset.h"
#include "resources/picture.h"

inline std::string PicFile(const std::vector<uint8_t>& runs) {
  std::string file(res::PICTURE_HEADER_SIZE, '\0');
  file.append(runs.begin(), runs.end());
  return file;
}

// Byte k of the loader's output order (plane, column, row) on page 0 or 1.
inline uint8_t& PageByte(int page, uint32_t k) {
  const uint32_t plane = k / res::PICTURE_PLANE_BYTES, rest = k % res::PICTURE_PLANE_BYTES;
  const uint32_t column = rest / res::PICTURE_ROWS, row = rest % res::PICTURE_ROWS;
  return pc::Ega().plane[plane][(page ? pc::PAGE1_OFFSET : 0) + pc::BYTES_PER_ROW * row + column];
}

// A fresh adapter in graphics mode and a fresh heap of the usual size.
inline void FreshMachine() {
  pc::ResetMachine();
  pc::InitGraph();
}

inline void FillPlanes(uint8_t value) {
  for (auto& plane : pc::Ega().plane) std::fill(std::begin(plane), std::end(plane), value);
}
