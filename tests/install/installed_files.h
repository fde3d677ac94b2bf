// What an installed tree holds, relative to its prefix, and the helpers the
// install and package tests share.
#pragma once

#include <filesystem>
#include <set>
#include <string>

namespace install {

// The icon theme's sizes the game installs an icon for.
inline constexpr int ICON_SIZES[] = {16, 24, 32, 48, 64, 128, 256};

// Every file of the installed game, for a build whose data files are in
// `dataDir`.
std::set<std::string> ExpectedFiles(const std::filesystem::path& dataDir);

// The regular files under `root`, relative to it.
std::set<std::string> FilesUnder(const std::filesystem::path& root);

// A new empty directory under the system's temporary directory.
std::filesystem::path MakeTempDirectory(const std::string& stem);

// Runs `command` with /bin/sh; its exit code, or -1 when it did not exit.
int Shell(const std::string& command);
std::string Quoted(const std::string& s);
std::string ReadText(const std::filesystem::path& path);

}  // namespace install
