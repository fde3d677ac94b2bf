/*
 * Finds the data directory from the running executable's place; failures give an empty path, not
 * an exception.
 */
#include "platform/data_directory.h"

#include <system_error>

namespace pc {

namespace fs = std::filesystem;

fs::path ExecutableDirectory() {
  std::error_code ec;
  const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
  if (ec || !exe.is_absolute()) return {};
  return exe.parent_path();
}

fs::path FindDataDirectory(const fs::path& base, const std::vector<std::string>& places) {
  if (base.empty()) return {};
  for (const std::string& place : places) {
    std::error_code ec;
    // weakly_canonical accepts paths that do not exist, so the is_directory test decides.
    const fs::path dir = fs::weakly_canonical(base / place, ec);
    if (!ec && fs::is_directory(dir, ec)) return dir;
  }
  return {};
}

}  // namespace pc
