// Where a program finds its data files: next to its own executable, so that
// an installed tree still works when it is moved as a whole.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace app {

// The directory of the running executable (symbolic links resolved), empty
// where the system does not tell.
std::filesystem::path ExecutableDirectory();

// Each of `places` relative to `base`, as an absolute path without "." or
// ".."; none when `base` is empty.
std::vector<std::filesystem::path> PlacesBeside(const std::filesystem::path& base,
                                                const std::vector<std::string>& places);

// Whether `dir` holds a regular file named `name`.
bool HoldsFile(const std::filesystem::path& dir, std::string_view name);

// The first of `places` that holds the file `marker`; empty when none does.
std::filesystem::path FindDataDirectory(const std::vector<std::filesystem::path>& places,
                                        std::string_view marker);

}  // namespace app
