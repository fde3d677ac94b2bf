// Where both programs find the game's data files. A directory named by
// --data or by the BOURSE_DATA variable is taken as it is. Otherwise the
// game, like the DOS program it was, first takes the data of the directory
// it is started in; then both look beside their own executable: the build's
// data directory where there is one, then the installed tree's
// (../share/bourse, so that a moved tree still works). The build sets the two places
// (BOURSE_BUILD_DATA, BOURSE_INSTALLED_DATA).
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace app {

inline constexpr char DATA_VARIABLE[] = "BOURSE_DATA";

enum class DataChoice { Option, Variable, Search };

struct GameDataSearch {
  DataChoice choice = DataChoice::Search;
  std::filesystem::path directory;            // empty when the search found none
  std::vector<std::filesystem::path> looked;  // the places searched, in order
};

// Every set of the game's data holds the exchange picture.
bool HoldsGameData(const std::filesystem::path& dir);

// The places searched when no directory is named, in order; the current
// directory first when `currentDirectoryFirst`.
std::vector<std::filesystem::path> GameDataPlaces(bool currentDirectoryFirst);

// `option` is the value of --data, empty when it was not given; it wins over
// BOURSE_DATA, which wins over the search.
GameDataSearch FindGameData(std::string_view option, bool currentDirectoryFirst);

// Empty when `search` found a directory that holds the game's data; else
// one line saying what is missing where.
std::string GameDataProblem(const GameDataSearch& search);

}  // namespace app
