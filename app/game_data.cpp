/*
 * Decides which data directory a program uses and explains a failure. FindGameData picks the
 * source and records it in a GameDataSearch; GameDataSet and GameDataProblem work from that
 * record. A directory named by the user is not checked when it is chosen, so GameDataProblem has
 * to be asked before the directory is relied on.
 */
#include "app/game_data.h"

#include <cstdlib>
#include <system_error>

#include "app/data_directory.h"
#include "platform/shown_name.h"
#include "shell/start_up.h"

namespace app {

namespace fs = std::filesystem;

std::string GameDataMarker(lang::Language language) {
  const std::string folder = lang::Info(language).dataFolder;
  return (folder.empty() ? "" : folder + "/") + shell::EXCHANGE_PICTURE;
}

fs::path LanguageDirectory(const fs::path& dir, lang::Language language) {
  const std::string folder = lang::Info(language).dataFolder;
  return folder.empty() ? dir : dir / folder;
}

bool HoldsGameData(const fs::path& dir, lang::Language language) {
  return HoldsFile(dir, GameDataMarker(language));
}

fs::path GameDataSet(const GameDataSearch& search) {
  // An empty directory must stay empty: joined with a folder such as "en" it would become a
  // relative path into the current directory.
  return search.directory.empty() ? fs::path()
                                  : LanguageDirectory(search.directory, search.language);
}

std::vector<fs::path> GameDataPlaces(bool currentDirectoryFirst) {
  std::vector<fs::path> places;
  std::error_code ec;
  if (currentDirectoryFirst) {
    const fs::path here = fs::current_path(ec);
    // When the current directory cannot be read it is left out, and the search goes on beside the
    // executable.
    if (!ec) places.push_back(here);
  }
  const fs::path beside = ExecutableDirectory();
  // The build's data directory only where there is one: an installed program
  // has none, and naming one would send the player to look in it.
  for (const fs::path& place : PlacesBeside(beside, {BOURSE_BUILD_DATA})) {
    if (fs::is_directory(place, ec)) places.push_back(place);
  }
  // Listed even when it does not exist, unlike the build's place, so that a failed search can
  // still name it.
  for (const fs::path& place : PlacesBeside(beside, {BOURSE_INSTALLED_DATA})) {
    places.push_back(place);
  }
  return places;
}

GameDataSearch FindGameData(std::string_view option, bool currentDirectoryFirst,
                            lang::Language language) {
  GameDataSearch search;
  search.language = language;
  const char* variable = std::getenv(DATA_VARIABLE);
  if (!option.empty()) {
    search.choice = DataChoice::Option;
    // Taken without a look at its contents, and without falling back to the search when it holds
    // no data.
    search.directory = option;
  } else if (variable && *variable) {
    search.choice = DataChoice::Variable;
    search.directory = variable;
  } else {
    search.looked = GameDataPlaces(currentDirectoryFirst);
    search.directory = FindDataDirectory(search.looked, GameDataMarker(language));
  }
  return search;
}

std::string GameDataProblem(const GameDataSearch& search) {
  // An empty folder name means the set lies in the data directory itself; the message then leaves
  // out the language's name.
  const bool own = lang::Info(search.language).dataFolder[0] == '\0';
  const std::string missing = std::string("no ") +
                              (own ? "" : std::string(lang::Info(search.language).name) + " ") +
                              "game data (" + GameDataMarker(search.language) + ") in ";
  switch (search.choice) {
    case DataChoice::Option:
      if (HoldsGameData(search.directory, search.language)) return {};
      return missing + pc::ShownName(search.directory.string()) + ", the directory --data names";
    case DataChoice::Variable:
      if (HoldsGameData(search.directory, search.language)) return {};
      return missing + pc::ShownName(search.directory.string()) + ", the directory " +
             DATA_VARIABLE + " names";
    case DataChoice::Search:
      break;
  }
  // A directory from the search has already passed the marker test in FindDataDirectory, so being
  // non-empty is enough here.
  if (!search.directory.empty()) return {};
  std::string places;
  for (const fs::path& place : search.looked) {
    places += (places.empty() ? "" : ", ") + pc::ShownName(place.string());
  }
  const std::string hint = std::string("; name the directory with --data DIR or ") + DATA_VARIABLE;
  if (places.empty()) return "no game data found: no place to look is known" + hint;
  return missing + places + hint;
}

}  // namespace app
