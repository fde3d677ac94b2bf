// The state dump of the headless runner: the whole game record, the clock
// and the window stack as one JSON object.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/game_state.h"

namespace app {

// The window stack as the windows layer reports it (plain window numbers).
struct WindowStackDump {
  int current = 0;
  int depth = 0;
  std::vector<int> stack;  // bottom first; only the first `depth` entries count
};

// The document browser's topic and history, while it runs.
struct HistoryEntryDump {
  int position = 0;
  int topLine = 0;
  int cursorRow = 0;
  int cursorOffset = 0;
  int currentLink = 0;
};
struct DocumentDump {
  std::string name;
  int position = 0;
  int topic = 0;  // the topic number at that position
  int kind = 0;
  int topLine = 0;
  int cursorRow = 0;
  int links = 0;
  int currentLink = 0;
  bool linkShown = false;
  int depth = 0;
  std::vector<HistoryEntryDump> history;  // oldest first, `depth` entries
};

// The shell's screen flags, which the dump shows among the game's fields.
struct ScreenFlagsDump {
  bool boardDirty = false;
  bool quotesDirty = false;
  std::array<bool, 7> menuBusy{};  // in the order of the menu commands that set them
};

// Every field under its own name, arrays in full; every number reads back to
// the same double. `clockHundredths` is the virtual time of day, `waitPoint`
// the name of the loop the program waits in; `document` is null while no
// browser runs.
std::string StateToJson(const game::GameState& g, uint32_t clockHundredths,
                        const WindowStackDump& windows, std::string_view waitPoint,
                        const std::optional<DocumentDump>& document = std::nullopt,
                        const ScreenFlagsDump& screen = {});

}  // namespace app
