// The data set a game is played with: the files the program reads, and one
// identity for their contents, which a journal carries so that it is only
// ever replayed on the data it was recorded with.
#pragma once

#include <array>
#include <filesystem>
#include <string>

namespace app {

// Every file of a data set (tests/app holds the built data directory to it).
inline constexpr std::array<const char*, 8> DATA_SET_FILES = {
    "RussFont.Fnt", "birdga.pic", "ega!font.fnt", "exch.pic",
    "help.dat",     "main.dat",   "message.txt",  "screen.tpc"};

// 16 hex digits: FNV-1a over each file's name, contents and size, in the
// order above (a missing file leaves a mark of its own).
std::string DataSetIdentity(const std::filesystem::path& dir);

}  // namespace app
