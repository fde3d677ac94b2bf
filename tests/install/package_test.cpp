// The Debian package cpack makes: its name, its control fields (the
// libraries it needs found by dpkg-shlibdeps), the installed tree under
// /usr, and nothing lintian finds to say of it. One test, so that the
// package is made once.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>

#include "tests/install/installed_files.h"

namespace install {
namespace {

namespace fs = std::filesystem;

// The exit code is dropped, so a failing command shows only through the text it left in `file`.
// Trailing newlines go because the result is compared whole or pasted into a file name, as the
// architecture is.
std::string Output(const std::string& command, const fs::path& file) {
  Shell(command + " >" + Quoted(file.string()));
  std::string text = ReadText(file);
  while (!text.empty() && text.back() == '\n') text.pop_back();
  return text;
}

// The value of a control field, continuation lines included.
std::string Field(const std::string& control, const std::string& name) {
  std::istringstream in(control);
  std::string line, value;
  bool inField = false;
  while (std::getline(in, line)) {
    // A continuation line keeps its newline and leading space, which is what lets CheckControl
    // find "\n " in a description that has a long part.
    if (inField && !line.empty() && line[0] == ' ') {
      value += "\n" + line;
    } else {
      // The name must start the line and be followed by ": ", so a longer field name with the same
      // beginning does not match. A line of another field ends the value being collected.
      inField = line.rfind(name + ": ", 0) == 0;
      if (inField) value = line.substr(name.size() + 2);
    }
  }
  return value;
}

void CheckControl(const std::string& control, const std::string& arch) {
  EXPECT_EQ(Field(control, "Package"), "bourse");
  EXPECT_EQ(Field(control, "Version"), BOURSE_VERSION);
  EXPECT_EQ(Field(control, "Architecture"), arch);
  EXPECT_EQ(Field(control, "Section"), "games");
  EXPECT_FALSE(Field(control, "Maintainer").empty());
  EXPECT_NE(Field(control, "Description").find("\n "), std::string::npos) << "no long description";
  // Each with a version, as dpkg-shlibdeps finds them, not a bare name.
  const std::string depends = ", " + Field(control, "Depends");
  // The ", " put before the list makes its first entry look like the others, so one search matches
  // a whole package name: ", libc6 (>= " is not found in an entry for libc6-dev.
  for (const char* library : {"libsdl2-2.0-0", "libpng16-16", "libstdc++6", "libc6"}) {
    EXPECT_NE(depends.find(std::string(", ") + library + " (>= "), std::string::npos)
        << library << " in " << depends;
  }
}

// "-rwxr-xr-x root/root  4926792 2024-01-01 00:00 ./usr/games/bourse"
void CheckContents(const std::string& contents) {
  std::set<std::string> files;
  std::istringstream in(contents);
  std::string line;
  while (std::getline(in, line)) {
    const size_t at = line.find(" ./");
    ASSERT_NE(at, std::string::npos) << line;
    const std::string path = line.substr(at + 3);
    EXPECT_TRUE(path.rfind("usr/", 0) == 0) << "outside /usr: " << line;
    EXPECT_NE(line.find(" root/root "), std::string::npos) << line;
    if (line[0] != '-') continue;
    const bool program = path.rfind("usr/games/", 0) == 0;
    EXPECT_EQ(line.substr(0, 10), program ? "-rwxr-xr-x" : "-rw-r--r--") << line;
    files.insert(path.substr(4));
  }
  EXPECT_EQ(files, ExpectedFiles(BOURSE_DATA_DIR));
}

TEST(DebianPackage, NamedForItsVersionWithItsDependenciesAndTheInstalledTree) {
  const fs::path dir = MakeTempDirectory("bourse-package-");
  const int status =
      Shell(Quoted(CPACK_COMMAND) + " -G DEB -B " + Quoted(dir.string()) + " --config " +
            Quoted((fs::path(BOURSE_BINARY_DIR) / "CPackConfig.cmake").string()) + " >" +
            Quoted((dir / "cpack.log").string()) + " 2>&1");
  ASSERT_EQ(status, 0) << ReadText(dir / "cpack.log");
  fs::path deb;
  for (const fs::directory_entry& e : fs::directory_iterator(dir)) {
    if (e.path().extension() == ".deb") deb = e.path();
  }
  ASSERT_FALSE(deb.empty()) << ReadText(dir / "cpack.log");

  const std::string arch = Output("dpkg --print-architecture", dir / "arch");
  EXPECT_EQ(deb.filename(), "bourse_" BOURSE_VERSION "_" + arch + ".deb");
  CheckControl(Output("dpkg-deb -f " + Quoted(deb.string()), dir / "control"), arch);
  CheckContents(Output("dpkg-deb -c " + Quoted(deb.string()), dir / "contents"));

  // Every tag, down to the pedantic ones; what the package overrides is
  // justified in its override file.
  if (Shell("command -v lintian >/dev/null") != 0) {
    fs::remove_all(dir);
    GTEST_SKIP() << "lintian is not installed (tools/build/install-deps test installs it)";
  }
  EXPECT_EQ(Output("lintian --display-info --pedantic --tag-display-limit 0 " +
                       Quoted(deb.string()) + " 2>" + Quoted((dir / "lintian.err").string()),
                   dir / "lintian"),
            "")
      << ReadText(dir / "lintian.err");
  fs::remove_all(dir);
}

}  // namespace
}  // namespace install
