/*
 * Finds data directories relative to the running executable: ExecutableDirectory gives the base,
 * PlacesBeside makes candidates from it, and FindDataDirectory takes the first with the marker
 * file.
 */
#include "app/data_directory.h"

#include <system_error>

namespace app {

namespace fs = std::filesystem;

fs::path ExecutableDirectory() {
  std::error_code ec;
  const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
  if (ec || !exe.is_absolute()) return {};
  return exe.parent_path();
}

std::vector<fs::path> PlacesBeside(const fs::path& base, const std::vector<std::string>& places) {
  std::vector<fs::path> found;
  if (base.empty()) return found;
  for (const std::string& place : places) {
    std::error_code ec;
    // weakly_canonical accepts a path whose tail does not exist, so a place is listed even when
    // absent; on an error the dots are removed by text alone.
    const fs::path dir = fs::weakly_canonical(base / place, ec);
    found.push_back(ec ? (base / place).lexically_normal() : dir);
  }
  return found;
}

bool HoldsFile(const fs::path& dir, std::string_view name) {
  std::error_code ec;
  return fs::is_regular_file(dir / name, ec);
}

fs::path FindDataDirectory(const std::vector<fs::path>& places, std::string_view marker) {
  for (const fs::path& place : places) {
    if (HoldsFile(place, marker)) return place;
  }
  return {};
}

}  // namespace app
