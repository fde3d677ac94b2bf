#include "platform/temp_directory.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include "platform/machine_reset.h"

namespace {

namespace fs = std::filesystem;

constexpr uid_t NOBODY = 65534;

class StaleDirectories : public ::testing::Test {
 protected:
  void SetUp() override {
    pc::ResetMachine();
    here_ = MakeDirectory("/tmp/bourse-stale-XXXXXX");
    tmp_ = MakeDirectory("/tmp/bourse-stale-tmp-XXXXXX");
    old_ = fs::current_path();
    fs::current_path(here_);
    const char* tmp = std::getenv("TMPDIR");
    hadTmp_ = tmp != nullptr;
    if (tmp) oldTmp_ = tmp;
    setenv("TMPDIR", tmp_.c_str(), 1);
  }
  void TearDown() override {
    pc::ResetMachine();
    fs::current_path(old_);
    if (hadTmp_) {
      setenv("TMPDIR", oldTmp_.c_str(), 1);
    } else {
      unsetenv("TMPDIR");
    }
    for (const fs::path& d : {here_, tmp_}) fs::remove_all(d);
  }
  static fs::path MakeDirectory(std::string pattern) {
    EXPECT_NE(mkdtemp(pattern.data()), nullptr);
    return pattern;
  }
  // A directory as a run leaves it: 0700, a file, and its lock with `mark`.
  static fs::path Left(const fs::path& at, const std::string& mark) {
    fs::create_directory(at);
    fs::permissions(at, fs::perms::owner_all);
    std::ofstream(at / "win1.trm") << "saved screen";
    std::ofstream(at / "lock") << mark;
    return at;
  }
  static std::set<std::string> Names(const fs::path& dir) {
    std::set<std::string> names;
    for (const fs::directory_entry& e : fs::directory_iterator(dir)) {
      names.insert(e.path().filename().string());
    }
    return names;
  }

  fs::path here_, tmp_, old_;
  bool hadTmp_ = false;
  std::string oldTmp_;
};

// Only a directory of ours whose lock was marked and is held by no one goes,
// with what is in it; a link in it goes, not what it points at.
TEST_F(StaleDirectories, OnlyOursWhoseRunHasEndedAreRemoved) {
  std::ofstream("victim") << "keep";
  fs::create_symlink(here_ / "victim", Left("bourse-dead01", "4242\n") / "win2.trm");
  Left(tmp_ / "bourse-dead02", "4243\n");  // in $TMPDIR too
  const int held = open((Left("bourse-held01", "4244\n") / "lock").c_str(), O_RDONLY);
  ASSERT_EQ(flock(held, LOCK_EX), 0);  // as a running game holds it
  Left("bourse-mark00", "");           // its run is still making it
  fs::remove(Left("bourse-nolock", "") / "lock");
  fs::create_directory_symlink(Left("target", "4245\n"), "bourse-link01");
  fs::permissions(Left("bourse-open01", "4246\n"),
                  fs::perms::owner_all | fs::perms::others_read | fs::perms::others_exec);
  fs::remove(Left("bourse-lnlock", "") / "lock");
  fs::create_symlink(here_ / "target/lock", "bourse-lnlock/lock");
  Left("bourse-longer1", "4247\n");
  Left("other-dead01", "4248\n");
  std::set<std::string> kept = {"victim",         "bourse-held01", "bourse-mark00", "bourse-nolock",
                                "target",         "bourse-link01", "bourse-open01", "bourse-lnlock",
                                "bourse-longer1", "other-dead01"};
  if (geteuid() == 0) {
    const fs::path foreign = Left("bourse-nobody", "4249\n");
    for (const fs::path& p : {foreign, foreign / "lock", foreign / "win1.trm"}) {
      ASSERT_EQ(lchown(p.c_str(), NOBODY, NOBODY), 0);
    }
    kept.insert("bourse-nobody");
  }

  pc::RemoveStaleTempDirectories();
  close(held);

  EXPECT_EQ(Names(here_), kept);
  EXPECT_EQ(Names(tmp_), std::set<std::string>{});
  EXPECT_EQ(Names("target"), (std::set<std::string>{"lock", "win1.trm"}));
  EXPECT_EQ(fs::file_size("victim"), 4u);
}

// A run's own directory is locked and marked from the start, so no other
// run's start takes it for one left behind; its way out removes the lock too.
TEST_F(StaleDirectories, ARunsOwnDirectoryIsLockedWhileItLives) {
  std::string path;
  ASSERT_EQ(pc::TempFilePath("win1.trm", path), 0);
  std::ofstream(path) << "saved screen";
  const fs::path own = pc::TempDirectory();
  ASSERT_EQ(own.parent_path(), here_);
  EXPECT_EQ(Names(own), (std::set<std::string>{"lock", "win1.trm"}));
  std::ifstream lock(own / "lock");
  int pid = 0;
  lock >> pid;
  EXPECT_EQ(pid, getpid());

  pc::RemoveStaleTempDirectories();
  EXPECT_TRUE(fs::exists(path));
  pc::RemoveTempDirectory();
  EXPECT_FALSE(fs::exists(own));
}

}  // namespace
