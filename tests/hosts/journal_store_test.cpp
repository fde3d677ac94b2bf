// Where the journals live: the directory from the environment, made for
// the user alone; the current game locked by one bourse; games kept by
// their start, the last KEPT_GAMES; what cannot be a journal read as
// nothing; and a journal file that fails says so once.
#include "hosts/journal/journal_store.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

namespace fs = std::filesystem;

class JournalStore : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() / ("bourse_store_" + std::to_string(getpid()));
    fs::remove_all(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }
  static mode_t Mode(const fs::path& p) {
    struct stat s;
    stat(p.c_str(), &s);
    return s.st_mode & 0777;
  }
  fs::path dir_;
};

TEST_F(JournalStore, TheDirectoryComesFromTheEnvironment) {
  const char* state = std::getenv("XDG_STATE_HOME");
  const char* home = std::getenv("HOME");
  const std::string savedState = state ? state : "", savedHome = home ? home : "";
  setenv("XDG_STATE_HOME", "/s", 1);
  setenv("HOME", "/h", 1);
  EXPECT_EQ(host::JournalDirectory(), fs::path("/s/bourse"));
  setenv("XDG_STATE_HOME", "relative", 1);  // not absolute: not taken
  EXPECT_EQ(host::JournalDirectory(), fs::path("/h/.local/state/bourse"));
  unsetenv("XDG_STATE_HOME");
  EXPECT_EQ(host::JournalDirectory(), fs::path("/h/.local/state/bourse"));
  unsetenv("HOME");
  EXPECT_EQ(host::JournalDirectory(), std::nullopt);
  if (state) setenv("XDG_STATE_HOME", savedState.c_str(), 1);
  if (home) setenv("HOME", savedHome.c_str(), 1);
}

TEST_F(JournalStore, MadeForTheUserAloneAndLockedByOneBourse) {
  host::JournalStore store(dir_ / "state/bourse");
  ASSERT_TRUE(store.Open()) << store.Problem();
  EXPECT_FALSE(store.Locked());
  EXPECT_EQ(Mode(dir_ / "state"), 0700u);
  EXPECT_EQ(Mode(dir_ / "state/bourse"), 0700u);
  EXPECT_EQ(Mode(store.GamesPath()), 0700u);
  EXPECT_EQ(store.ReadCurrent(), std::nullopt);
  EXPECT_EQ(store.Problem(), "");

  auto file = store.StartJournal("2026-01-02T03:04:05", "bourse-journal 1\n");
  ASSERT_TRUE(file) << store.Problem();
  file->Append("more\n", true);
  EXPECT_EQ(Mode(store.CurrentPath()), 0600u);
  EXPECT_EQ(store.ReadCurrent(), "bourse-journal 1\nmore\n");

  // A second bourse: the current game is not its to read or write; its own
  // game is kept with the others.
  host::JournalStore second(dir_ / "state/bourse");
  ASSERT_TRUE(second.Open());
  EXPECT_TRUE(second.Locked());
  EXPECT_EQ(second.ReadCurrent(), std::nullopt);
  auto apart = second.StartJournal("2026-01-02T03:04:05", "x\n");
  ASSERT_TRUE(apart);
  EXPECT_EQ(apart->Path(), second.GamesPath() / "2026-01-02-030405.journal");
  EXPECT_EQ(store.ReadCurrent(), "bourse-journal 1\nmore\n");
}

TEST_F(JournalStore, GamesAreKeptByTheirStartTheLastFifty) {
  host::JournalStore store(dir_);
  ASSERT_TRUE(store.Open());
  for (int i = 0; i < host::KEPT_GAMES + 4; ++i) {
    char name[64];
    std::snprintf(name, sizeof name, "2020-01-01-0000%02d.journal", i);
    std::ofstream(store.GamesPath() / name) << i;
  }
  std::ofstream(store.CurrentPath()) << "now";
  const fs::path kept = store.KeepCurrent("2026-03-04T05:06:07", "damaged");
  EXPECT_EQ(kept, store.GamesPath() / "2026-03-04-050607-damaged.journal");
  EXPECT_FALSE(fs::exists(store.CurrentPath()));
  size_t count = 0;
  for (const auto& e : fs::directory_iterator(store.GamesPath())) {
    (void)e;
    ++count;
  }
  EXPECT_EQ(count, static_cast<size_t>(host::KEPT_GAMES));
  EXPECT_FALSE(fs::exists(store.GamesPath() / "2020-01-01-000004.journal"));
  EXPECT_TRUE(fs::exists(store.GamesPath() / "2020-01-01-000005.journal"));
  // The same start again, and a start that is no time (named by now).
  std::ofstream(store.CurrentPath()) << "again";
  EXPECT_EQ(store.KeepCurrent("2026-03-04T05:06:07", "damaged"),
            store.GamesPath() / "2026-03-04-050607-damaged-2.journal");
  std::ofstream(store.CurrentPath()) << "odd";
  EXPECT_EQ(store.KeepCurrent("../../x").parent_path(), store.GamesPath());
}

TEST_F(JournalStore, WhatCannotBeAJournalReadsAsNothing) {
  host::JournalStore store(dir_);
  ASSERT_TRUE(store.Open());
  ASSERT_EQ(mkfifo(store.CurrentPath().c_str(), 0600), 0);
  EXPECT_EQ(store.ReadCurrent(), "");  // not waited on: read as empty
  fs::remove(store.CurrentPath());
  fs::create_directory(store.CurrentPath());
  EXPECT_EQ(store.ReadCurrent(), "");

  // No place to make the directory.
  std::ofstream(dir_ / "file") << "x";
  host::JournalStore nowhere(dir_ / "file/bourse");
  EXPECT_FALSE(nowhere.Open());
  EXPECT_EQ(nowhere.Problem(), "cannot make " + (dir_ / "file").string() + ": File exists");
}

TEST_F(JournalStore, AJournalThatCannotBeWrittenSaysSoOnce) {
  if (!fs::exists("/dev/full")) GTEST_SKIP() << "no /dev/full";
  host::JournalFile full(open("/dev/full", O_WRONLY), "/dev/full", true);
  testing::internal::CaptureStderr();
  full.Append("line\n", true);
  full.Append("line\n", true);
  const std::string err = testing::internal::GetCapturedStderr();
  EXPECT_TRUE(full.Failed());
  EXPECT_EQ(err,
            "bourse: cannot write the journal /dev/full (No space left on device); the game goes "
            "on, kept up to here\n");
}

}  // namespace
