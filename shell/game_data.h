// Where both programs look for their data files, relative to their own
// directory: the installed tree's place first, then the build tree's. The
// two places are set by the build (BOURSE_INSTALLED_DATA, BOURSE_BUILD_DATA).
#pragma once

#include <filesystem>

#include "platform/data_directory.h"

namespace shell {

inline std::filesystem::path FindGameData() {
  return pc::FindDataDirectory(pc::ExecutableDirectory(),
                               {BOURSE_INSTALLED_DATA, BOURSE_BUILD_DATA});
}

}  // namespace shell
