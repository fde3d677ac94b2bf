// Finding the data directory next to the executable: the installed tree's
// place first, then the build tree's, whichever exists.
#include "platform/data_directory.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

namespace {

namespace fs = std::filesystem;

// The order is the precedence. Seen from root_/bin, the first entry leads to root_/share/bourse
// and the second to root_/bin/data.
const std::vector<std::string> PLACES = {"../share/bourse", "data"};

class DataDirectory : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps test programs running at the same time out of each other's trees.
    root_ = fs::temp_directory_path() / ("bourse_datadir_" + std::to_string(getpid()));
    fs::remove_all(root_);
    fs::create_directories(root_ / "bin");
    // Resolved only once it exists, as canonical requires. The expected paths are built from
    // root_, so a symbolic link in the temporary path could otherwise make equal places compare
    // unequal.
    root_ = fs::canonical(root_);
  }
  void TearDown() override { fs::remove_all(root_); }

  fs::path root_;
};

TEST_F(DataDirectory, FirstPlaceThatIsADirectory) {
  const fs::path bin = root_ / "bin";
  EXPECT_EQ(pc::FindDataDirectory(bin, PLACES), fs::path()) << "neither place exists";

  fs::create_directories(bin / "data");  // a build tree
  EXPECT_EQ(pc::FindDataDirectory(bin, PLACES), bin / "data");

  fs::create_directories(root_ / "share");
  // A plain file under the preferred name must be passed over, not taken because it exists.
  std::ofstream(root_ / "share/bourse") << "not a directory";
  EXPECT_EQ(pc::FindDataDirectory(bin, PLACES), bin / "data");

  fs::remove(root_ / "share/bourse");
  fs::create_directories(root_ / "share/bourse");  // an installed tree wins
  EXPECT_EQ(pc::FindDataDirectory(bin, PLACES), root_ / "share/bourse");

  // An empty starting directory finds nothing.
  EXPECT_EQ(pc::FindDataDirectory(fs::path(), PLACES), fs::path());
}

TEST(ExecutableDirectory, IsWhereThisTestProgramIs) {
  EXPECT_EQ(pc::ExecutableDirectory(), fs::canonical(fs::path(BOURSE_BINARY_DIR) / "tests"));
}

}  // namespace
