// The data set a journal names: every file the build makes for the game is
// in the list, and its identity follows each byte of each file.
#include "app/data_set.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "lang/language.h"

namespace {

namespace fs = std::filesystem;

// Every language's set: the data directory's files, and its folder's.
TEST(DataSet, ListsEveryFileOfEachBuiltSet) {
  std::vector<std::string> listed(app::DATA_SET_FILES.begin(), app::DATA_SET_FILES.end());
  std::sort(listed.begin(), listed.end());
  for (const lang::LanguageInfo& language : lang::LANGUAGES) {
    std::vector<std::string> built;
    for (const auto& e : fs::directory_iterator(fs::path(BOURSE_DATA_DIR) / language.dataFolder)) {
      if (e.is_regular_file()) built.push_back(e.path().filename().string());
    }
    std::sort(built.begin(), built.end());
    EXPECT_EQ(built, listed) << language.name;
  }
}

TEST(DataSet, ItsIdentityFollowsEveryFile) {
  const fs::path dir = fs::temp_directory_path() / ("bourse_data_set_" + std::to_string(getpid()));
  fs::remove_all(dir);
  fs::copy(BOURSE_DATA_DIR, dir);
  const std::string identity = app::DataSetIdentity(dir);
  EXPECT_EQ(identity.size(), 16u);
  EXPECT_EQ(app::DataSetIdentity(BOURSE_DATA_DIR), identity);
  std::ofstream(dir / "screen.tpc", std::ios::app) << ' ';
  EXPECT_NE(app::DataSetIdentity(dir), identity);
  fs::remove(dir / "screen.tpc");
  EXPECT_NE(app::DataSetIdentity(dir), identity);
  fs::remove_all(dir);
}

}  // namespace
