// Where both programs find the game's data files. A directory named by
// --data or by the BOURSE_DATA variable is taken as it is. Otherwise the
// game, like the DOS program it was, first takes the data of the directory
// it is started in; then both look beside their own executable: the build's
// data directory where there is one, then the installed tree's
// (../share/bourse, so that a moved tree still works). The build sets the two places
// (BOURSE_BUILD_DATA, BOURSE_INSTALLED_DATA).
//
// A data directory holds one set of data files per language: Russian, the
// game's own, in the directory itself, each translation in a folder named
// by its code beneath it (en/). A place counts when it holds the set of the
// language chosen.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "lang/language.h"

namespace app {

inline constexpr char DATA_VARIABLE[] = "BOURSE_DATA";

enum class DataChoice { Option, Variable, Search };

struct GameDataSearch {
  DataChoice choice = DataChoice::Search;
  lang::Language language = lang::Language::Russian;
  std::filesystem::path directory;            // empty when the search found none
  std::vector<std::filesystem::path> looked;  // the places searched, in order
};

// The file that marks a set of `language`'s data, relative to the data
// directory: every set holds the exchange picture ("en/exch.pic").
std::string GameDataMarker(lang::Language language);
// The directory of `language`'s set in the data directory `dir`.
std::filesystem::path LanguageDirectory(const std::filesystem::path& dir, lang::Language language);
bool HoldsGameData(const std::filesystem::path& dir,
                   lang::Language language = lang::Language::Russian);
// Where the program runs: the set of the search's language in the directory
// it found.
std::filesystem::path GameDataSet(const GameDataSearch& search);

// The places searched when no directory is named, in order; the current
// directory first when `currentDirectoryFirst`.
std::vector<std::filesystem::path> GameDataPlaces(bool currentDirectoryFirst);

// `option` is the value of --data, empty when it was not given; it wins over
// BOURSE_DATA, which wins over the search for the set of `language`.
GameDataSearch FindGameData(std::string_view option, bool currentDirectoryFirst,
                            lang::Language language = lang::Language::Russian);

// Empty when `search` found a directory that holds the game's data; else
// one line saying what is missing where.
std::string GameDataProblem(const GameDataSearch& search);

}  // namespace app
