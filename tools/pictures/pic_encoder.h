// The .pic writer: the loader's inverse. Packs a page's bytes into the
// shortest run-length data the format allows and wraps it in the header.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace pics {

// A page of the virtual PC in file order (plane, column, row): 112,000 bytes.
std::vector<uint8_t> PageBytes(int page);

// The shortest sequence of runs that decodes to `bytes`.
std::vector<uint8_t> EncodeRuns(std::span<const uint8_t> bytes);

// Header (a readable signature and `description`, zero padded) + runs.
std::vector<uint8_t> EncodePictureFile(std::span<const uint8_t> bytes,
                                       std::string_view description);

// Writes the file; false (with errno set) when it cannot be written.
bool WritePictureFile(const char* path, std::span<const uint8_t> bytes,
                      std::string_view description);

}  // namespace pics
