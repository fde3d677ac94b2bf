// Where a program finds its data files: next to its own executable, so that
// an installed tree still works when it is moved as a whole.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace pc {

// The directory of the running executable (symbolic links resolved), empty
// where the system does not tell.
std::filesystem::path ExecutableDirectory();

// The first of `places` (each relative to `base`) that is a directory, as an
// absolute path without "." or ".."; empty when none is, or `base` is empty.
std::filesystem::path FindDataDirectory(const std::filesystem::path& base,
                                        const std::vector<std::string>& places);

}  // namespace pc
