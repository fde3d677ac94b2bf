// Finding the data directory next to the executable: the first place that
// holds the data's marker file.
#include "app/data_directory.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

namespace {

namespace fs = std::filesystem;

const std::vector<std::string> PLACES = {"data", "../share/bourse"};
constexpr char MARKER[] = "exch.pic";

class DataDirectory : public ::testing::Test {
 protected:
  void SetUp() override {
    root_ = fs::temp_directory_path() / ("bourse_datadir_" + std::to_string(getpid()));
    fs::remove_all(root_);
    fs::create_directories(root_ / "bin");
    root_ = fs::canonical(root_);
  }
  void TearDown() override { fs::remove_all(root_); }

  fs::path root_;
};

TEST_F(DataDirectory, PlacesBesideAreAbsoluteAndClean) {
  const fs::path bin = root_ / "bin";
  EXPECT_EQ(app::PlacesBeside(bin, PLACES),
            (std::vector<fs::path>{bin / "data", root_ / "share/bourse"}));
  EXPECT_EQ(app::PlacesBeside(fs::path(), PLACES), std::vector<fs::path>());
}

TEST_F(DataDirectory, FirstPlaceThatHoldsTheMarker) {
  const fs::path bin = root_ / "bin";
  const std::vector<fs::path> places = app::PlacesBeside(bin, PLACES);
  EXPECT_EQ(app::FindDataDirectory(places, MARKER), fs::path()) << "neither place exists";

  fs::create_directories(bin / "data");  // a build tree whose data is not built yet
  fs::create_directories(root_ / "share/bourse" / MARKER);  // not a file
  EXPECT_EQ(app::FindDataDirectory(places, MARKER), fs::path());

  fs::remove(root_ / "share/bourse" / MARKER);
  std::ofstream(root_ / "share/bourse" / MARKER) << "picture";  // an installed tree
  EXPECT_EQ(app::FindDataDirectory(places, MARKER), root_ / "share/bourse");

  std::ofstream(bin / "data" / MARKER) << "picture";  // the build's comes first
  EXPECT_EQ(app::FindDataDirectory(places, MARKER), bin / "data");
}

TEST(ExecutableDirectory, IsWhereThisTestProgramIs) {
  EXPECT_EQ(app::ExecutableDirectory(), fs::canonical(fs::path(BOURSE_BINARY_DIR) / "tests"));
}

}  // namespace
