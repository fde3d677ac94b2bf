// The window's settings file: what it says, what a damaged one gets (a
// warning, the defaults, the file left alone), and its whole-or-nothing save.
#include "hosts/sdl/window_settings.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "tests/support/scratch_dir.h"

namespace {

namespace fs = std::filesystem;
using host::WindowSettings;

// One text mixes the forms a hand-edited file may take: a comment, a blank line, indentation, a
// CRLF ending, "=" with and without spaces, and a last line with no newline.
TEST(WindowSettings, ReadsWhatTheFileSaysAndDefaultsTheRest) {
  std::string error;
  const auto all = host::ParseWindowSettings(
      "# a comment\n"
      "\n"
      "  size = 800x600  \r\n"
      "position=-10,20\n"
      "fullscreen = yes\n"
      "scale = integer",
      error);
  ASSERT_TRUE(all) << error;
  EXPECT_EQ(all->size, (host::WindowSize{800, 600}));
  EXPECT_EQ(all->position, (host::WindowPlace{-10, 20}));
  EXPECT_TRUE(all->fullscreen);
  EXPECT_EQ(all->scale, host::ScaleMode::Integer);

  // Empty text is valid and gives the defaults. The scale is checked by name too, since comparing
  // with WindowSettings{} would hold whatever the default was.
  const auto none = host::ParseWindowSettings("", error);
  ASSERT_TRUE(none);
  EXPECT_EQ(*none, WindowSettings{});
  EXPECT_EQ(none->scale, host::ScaleMode::Sharp);

  // What the formatter writes must parse back to an equal value, here with a negative coordinate
  // and with fullscreen left at its default.
  WindowSettings s;
  s.size = host::WindowSize{1024, 700};
  s.position = host::WindowPlace{3, -4};
  s.scale = host::ScaleMode::Integer;
  EXPECT_EQ(host::ParseWindowSettings(host::FormatWindowSettings(s), error), s);
}

TEST(WindowSettings, ADamagedLineIsNamed) {
  struct Case {
    const char* text;
    const char* error;
  };
  const Case cases[] = {
      {"size = 800x600\nsize 800x600\n", "line 2: not \"name = value\""},
      {"colour = red\n", "line 1: unknown setting \"colour\""},
      {"\x01\xFF = 1", "line 1: unknown setting \"??\""},
      {"# ok\nsize = 0x600\n", "line 2: size is not WxH"},
      {"position = 10\n", "line 1: position is not X,Y"},
      {"position = 10,99999\n", "line 1: position is not X,Y"},
      {"fullscreen = true\n", "line 1: fullscreen is neither yes nor no"},
      {"scale = smooth\n", "line 1: scale is neither sharp nor integer"},
  };
  for (const Case& c : cases) {
    std::string error;
    // One bad line fails the whole parse, even after a good one; no partial settings come back.
    EXPECT_FALSE(host::ParseWindowSettings(c.text, error)) << c.text;
    EXPECT_EQ(error, c.error);
  }
}

TEST(WindowSettings, TheFileLivesInTheUsersConfigDirectory) {
  const char* config = std::getenv("XDG_CONFIG_HOME");
  const char* home = std::getenv("HOME");
  // The values are copied because changing the environment can invalidate getenv's pointers. Later
  // the pointers serve only to tell a variable that was unset from one that was empty.
  const std::string savedConfig = config ? config : "", savedHome = home ? home : "";
  setenv("HOME", "/home/player", 1);
  setenv("XDG_CONFIG_HOME", "/etc/xdg-player", 1);
  EXPECT_EQ(host::DefaultSettingsFile(), fs::path("/etc/xdg-player/bourse/window.conf"));
  setenv("XDG_CONFIG_HOME", "relative", 1);  // not absolute: passed over
  EXPECT_EQ(host::DefaultSettingsFile(), fs::path("/home/player/.config/bourse/window.conf"));
  unsetenv("XDG_CONFIG_HOME");
  unsetenv("HOME");
  EXPECT_EQ(host::DefaultSettingsFile(), fs::path());
  // The checks above are EXPECTs, which carry on after a failure, so the process-wide environment
  // is put back either way.
  config ? setenv("XDG_CONFIG_HOME", savedConfig.c_str(), 1) : unsetenv("XDG_CONFIG_HOME");
  home ? setenv("HOME", savedHome.c_str(), 1) : unsetenv("HOME");
}

TEST(WindowSettings, LoadsSavesAndLeavesADamagedFileAlone) {
  ScratchDir scratch;
  const fs::path file = scratch.Path() / "config/bourse/window.conf";
  // A file that does not exist is not a damaged one: it gives the defaults.
  const host::LoadedSettings missing = host::LoadWindowSettings(file);
  EXPECT_FALSE(missing.damaged);
  EXPECT_EQ(missing.settings, WindowSettings{});

  WindowSettings s;
  s.size = host::WindowSize{900, 600};
  s.fullscreen = true;
  std::string error;
  ASSERT_TRUE(host::SaveWindowSettings(file, s, error)) << error;
  EXPECT_EQ(host::LoadWindowSettings(file).settings, s);
  EXPECT_FALSE(fs::exists(file.string() + ".new"));

  struct Damage {
    std::string text;
    std::string why;
  };
  const Damage damages[] = {
      {"size = 900x600\nwidth = 3\n", "line 2: unknown setting \"width\""},
      {std::string(host::MAX_SETTINGS_BYTES + 1, '#'), "it is longer than 4096 bytes"},
  };
  for (const Damage& d : damages) {
    scratch.Write("config/bourse/window.conf", d.text);
    const host::LoadedSettings loaded = host::LoadWindowSettings(file);
    EXPECT_TRUE(loaded.damaged);
    EXPECT_EQ(loaded.settings, WindowSettings{});
    EXPECT_EQ(loaded.warning, "ignoring the settings file " + file.string() + ": " + d.why +
                                  " (it is left as it is)");
    EXPECT_EQ(loaded.warning.find('\n'), std::string::npos);
  }

  // Where the directory cannot be written, the save fails and says so.
  if (geteuid() != 0) {
    // Mode 0500 takes away the right to create or rename entries in the directory, while the
    // file's own mode stays as it was. Root is not held by these bits, hence the check above.
    chmod(file.parent_path().c_str(), 0500);
    EXPECT_FALSE(host::SaveWindowSettings(file, s, error));
    EXPECT_FALSE(error.empty());
    chmod(file.parent_path().c_str(), 0700);
  }
}

}  // namespace
