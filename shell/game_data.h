// Where both programs look for their data files, relative to their own
// directory: the installed tree's place first, then the build tree's. The
// two places are set by the build (BOURSE_INSTALLED_DATA, BOURSE_BUILD_DATA).
// The game itself, like the DOS program it was, first takes the data of the
// directory it is started in, when there is some.
#pragma once

#include <filesystem>

#include "platform/data_directory.h"

namespace shell {

inline std::filesystem::path FindGameData() {
  return pc::FindDataDirectory(pc::ExecutableDirectory(),
                               {BOURSE_INSTALLED_DATA, BOURSE_BUILD_DATA});
}

// The exchange picture is in every set of the game's data.
inline bool CurrentDirectoryHoldsGameData() {
  std::error_code error;
  return std::filesystem::is_regular_file("exch.pic", error);
}

}  // namespace shell
