/*
 * Streams the data files through one running 64-bit hash, in pieces whose size does not affect the
 * result.
 */
#include "app/data_set.h"

#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>

namespace app {
namespace {

inline constexpr uint64_t FNV_OFFSET = 0xcbf29ce484222325ull;
inline constexpr uint64_t FNV_PRIME = 0x100000001b3ull;

void Mix(uint64_t& hash, std::string_view bytes) {
  for (unsigned char b : bytes) hash = (hash ^ b) * FNV_PRIME;
}

}  // namespace

std::string DataSetIdentity(const std::filesystem::path& dir) {
  uint64_t hash = FNV_OFFSET;
  for (const char* name : DATA_SET_FILES) {
    Mix(hash, name);
    std::FILE* file = std::fopen((dir / name).c_str(), "rb");
    if (!file) {
      // The length is given because the text starts with a NUL: taken as a C string it would be
      // empty and leave no mark.
      Mix(hash, std::string_view("\0missing", 8));
      continue;
    }
    char buffer[65536];
    size_t n, size = 0;
    while ((n = std::fread(buffer, 1, sizeof buffer, file)) > 0) {
      Mix(hash, {buffer, n});
      size += n;
    }
    std::fclose(file);
    Mix(hash, "\n" + std::to_string(size));
  }
  char text[17];
  // Leading zeros are kept, so the identity has the same length for every hash; the 17th byte is
  // the closing NUL.
  std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(hash));
  return text;
}

}  // namespace app
