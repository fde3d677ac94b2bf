#include "app/game_data.h"

#include <cstdlib>
#include <system_error>

#include "app/data_directory.h"
#include "platform/shown_name.h"
#include "shell/start_up.h"

namespace app {

namespace fs = std::filesystem;

bool HoldsGameData(const fs::path& dir) {
  return HoldsFile(dir, shell::EXCHANGE_PICTURE);
}

std::vector<fs::path> GameDataPlaces(bool currentDirectoryFirst) {
  std::vector<fs::path> places;
  std::error_code ec;
  if (currentDirectoryFirst) {
    const fs::path here = fs::current_path(ec);
    if (!ec) places.push_back(here);
  }
  const fs::path beside = ExecutableDirectory();
  // The build's data directory only where there is one: an installed program
  // has none, and naming one would send the player to look in it.
  for (const fs::path& place : PlacesBeside(beside, {BOURSE_BUILD_DATA})) {
    if (fs::is_directory(place, ec)) places.push_back(place);
  }
  for (const fs::path& place : PlacesBeside(beside, {BOURSE_INSTALLED_DATA})) {
    places.push_back(place);
  }
  return places;
}

GameDataSearch FindGameData(std::string_view option, bool currentDirectoryFirst) {
  GameDataSearch search;
  const char* variable = std::getenv(DATA_VARIABLE);
  if (!option.empty()) {
    search.choice = DataChoice::Option;
    search.directory = option;
  } else if (variable && *variable) {
    search.choice = DataChoice::Variable;
    search.directory = variable;
  } else {
    search.looked = GameDataPlaces(currentDirectoryFirst);
    search.directory = FindDataDirectory(search.looked, shell::EXCHANGE_PICTURE);
  }
  return search;
}

std::string GameDataProblem(const GameDataSearch& search) {
  const std::string missing = std::string("no game data (") + shell::EXCHANGE_PICTURE + ") in ";
  switch (search.choice) {
    case DataChoice::Option:
      if (HoldsGameData(search.directory)) return {};
      return missing + pc::ShownName(search.directory.string()) + ", the directory --data names";
    case DataChoice::Variable:
      if (HoldsGameData(search.directory)) return {};
      return missing + pc::ShownName(search.directory.string()) + ", the directory " +
             DATA_VARIABLE + " names";
    case DataChoice::Search:
      break;
  }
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
