// A soak game with read-only data runs as nobody when the soak runs as root,
// whatever directory the program lies in: one closed to others (a checkout
// under root's home, or in a 0700 directory) included.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "tools/soak/soak_game.h"
#include "tools/soak/soak_script.h"

namespace {

namespace fs = std::filesystem;

struct TempDirectory {
  TempDirectory() {
    std::string pattern = (fs::temp_directory_path() / "bourse-soak-privileges-XXXXXX").string();
    if (mkdtemp(pattern.data())) path = pattern;
  }
  ~TempDirectory() {
    std::error_code ec;
    fs::remove_all(path, ec);
  }
  fs::path path;
};

TEST(SoakPrivileges, AReadOnlyDataGamePlaysFromAProgramNobodyCanReach) {
  if (geteuid() != 0) GTEST_SKIP() << "only a soak run as root plays as nobody";
  const soak::PlanOptions options{{200000}, 0};
  uint64_t seed = 1;
  while (!soak::PlanGame(seed, options).setup.readOnlyData) ++seed;

  const TempDirectory closed, open;  // mkdtemp: 0700, as a private home
  ASSERT_FALSE(closed.path.empty());
  ASSERT_FALSE(open.path.empty());
  fs::permissions(open.path, fs::perms::others_read | fs::perms::others_exec,
                  fs::perm_options::add);
  const fs::path program = closed.path / "build/bourse-headless";
  fs::create_directories(program.parent_path());
  fs::copy_file(fs::path(BOURSE_BINARY_DIR) / "bourse-headless", program);

  soak::Programs programs;
  programs.headless = program;
  programs.data = BOURSE_DATA_DIR;
  programs.timeoutSeconds = 120;
  soak::Worker worker(open.path / "w0", programs.data);
  testing::internal::CaptureStderr();
  const soak::GameResult game = soak::PlayGame(worker, programs, seed, options);
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "") << "not played as nobody";
  EXPECT_NE(game.run.exitStatus, 127) << "the program could not be started";
  EXPECT_TRUE(game.findings.empty()) << game.findings.front();
}

}  // namespace
