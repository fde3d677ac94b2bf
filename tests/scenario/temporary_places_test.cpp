// Where the temporary files go when the data directory is read-only, as an
// installed one is: $TMPDIR where it names a directory that takes them, else
// /tmp; and where nothing can be written, one line that names each place
// tried and why. Each run has a mount namespace of its own, in which the data
// directory is mounted read-only (so that even root cannot write it) and /tmp
// is a fresh file system, so what is left there can be seen.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>

#include "tests/scenario/headless_run.h"

namespace scenario {
namespace {

namespace fs = std::filesystem;

constexpr int SKIP = 77;

// Prepared in the private /tmp: an unwritable directory, a file, a FIFO.
constexpr const char* TMP_FIXTURES = "fifo\nfile\nro\n";

// The company list, a chart over it and both closed again: each window's
// background goes to a temporary file at this heap.
constexpr const char* PLAY = "key Space\nkey F3\nkey F4\nkey Esc\nkey Esc\n";

struct PlacesRun {
  int status = -1;
  std::string err;
  std::string tmpAfter;  // `ls -A /tmp` once the game has ended
  bool tmpChanged = false;
};

// `tmpdir` is the value of TMPDIR, or null for none.
PlacesRun RunInOwnNamespace(const char* tmpdir, bool tmpReadOnly) {
  Scratch scratch;
  // Wherever the build is, the game is found in the scratch directory.
  fs::copy_file(HeadlessBinary(), scratch.file("bourse-headless"));
  fs::create_directory(scratch.file("empty"));
  std::ofstream(scratch.file("script.txt")) << PLAY;
  const std::string env =
      tmpdir ? "env TMPDIR=" + Quoted(tmpdir) + " " : std::string("env -u TMPDIR ");
  // The scratch directory, itself in /tmp, is mounted again at its own path
  // on the fresh /tmp, so that the game's current directory keeps its name.
  std::ofstream(scratch.file("places.sh"))
      << "d=$(pwd) && mount -t tmpfs tmpfs /tmp &&\n"
         "case $d in /tmp/*) mkdir -p \"$d\" && mount -c --bind . \"$d\" && cd \"$d\" ;; esac &&\n"
         "mount --bind data data && mount -o remount,bind,ro data &&\n"
         "mkdir /tmp/ro && mount --bind empty /tmp/ro && mount -o remount,bind,ro /tmp/ro &&\n"
         ": >/tmp/file && mkfifo /tmp/fifo || exit "
      << SKIP << "\n"
      << (tmpReadOnly ? "mount -o remount,ro /tmp || exit " + std::to_string(SKIP) + "\n" : "")
      << "scratch=${d#/tmp/} && scratch=${scratch%%/*}\n"
         "before=$(stat -c %y /tmp)\n"
      << env << "./bourse-headless --data data --heap 150000 script.txt >stdout.txt 2>stderr.txt\n"
      << "echo $? >status\n"
         "LC_ALL=C ls -A /tmp | grep -vxF \"$scratch\" >tmp-after.txt\n"
         "[ \"$(stat -c %y /tmp)\" = \"$before\" ] || : >tmp-changed\n";
  const std::string unshare = geteuid() == 0 ? "unshare -m" : "unshare -rm";
  const int status = std::system(
      ("cd " + Quoted(scratch.dir().string()) + " && " + unshare + " sh places.sh >/dev/null 2>&1")
          .c_str());
  PlacesRun run;
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
    run.status = WIFEXITED(status) && WEXITSTATUS(status) == SKIP ? SKIP : -1;
    return run;
  }
  run.status = std::stoi(ReadText(scratch.file("status")));
  run.err = ReadText(scratch.file("stderr.txt"));
  run.tmpAfter = ReadText(scratch.file("tmp-after.txt"));
  run.tmpChanged = fs::exists(scratch.file("tmp-changed"));
  return run;
}

// unshare or the mounts refused: no namespace of our own here.
bool WithoutNamespace(const PlacesRun& run) {
  return run.status == SKIP || run.status == -1;
}
constexpr const char* NO_NAMESPACE =
    "no mount namespace of our own here (unshare -m and mount): the places cannot be made "
    "read-only";

TEST(TemporaryPlaces, ADataDirectoryThatCannotBeWrittenSendsThemToTmpdirElseTmp) {
  const std::string tooLong = "/" + std::string(4089, 'a');
  struct Case {
    const char* what;
    const char* tmpdir;
  } cases[] = {
      {"no $TMPDIR", nullptr},
      {"$TMPDIR missing", "/no-such-directory"},
      {"$TMPDIR unwritable", "/tmp/ro"},
      {"$TMPDIR a file", "/tmp/file"},
      {"$TMPDIR a FIFO", "/tmp/fifo"},
      {"$TMPDIR relative", "relative/dir"},
      {"$TMPDIR 4,090 characters long", tooLong.c_str()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const PlacesRun run = RunInOwnNamespace(c.tmpdir, false);
    if (WithoutNamespace(run)) GTEST_SKIP() << NO_NAMESPACE;
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err, "");
    EXPECT_TRUE(run.tmpChanged) << "nothing went to /tmp";
    EXPECT_EQ(run.tmpAfter, TMP_FIXTURES) << "something was left in /tmp";
  }
}

TEST(TemporaryPlaces, NoPlaceAtAllIsOneLineNamingEachPlaceTriedAndWhy) {
  const PlacesRun run = RunInOwnNamespace("/no-such-directory", true);
  if (WithoutNamespace(run)) GTEST_SKIP() << NO_NAMESPACE;
  EXPECT_EQ(run.status, 5);  // the data directory's: access denied
  const std::string start = "Runtime error 5: win10.trm: no directory for it could be made (";
  EXPECT_EQ(run.err.rfind(start, 0), 0u) << run.err;
  EXPECT_NE(run.err.find("/data: Read-only file system; "), std::string::npos) << run.err;
  EXPECT_NE(run.err.find("; $TMPDIR /no-such-directory: No such file or directory; "),
            std::string::npos)
      << run.err;
  EXPECT_TRUE(run.err.ends_with("; /tmp: Read-only file system)\n")) << run.err;
  EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
}

}  // namespace
}  // namespace scenario
