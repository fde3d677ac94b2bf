// Where the document commands open their documents: the help topic by the
// window below, the news topic by the month. The document browser runs them.
#pragma once

#include <cstdint>

#include "game/game_state.h"
#include "windows/window_table.h"

namespace shell {

inline constexpr char HELP_DOCUMENT[] = "help.dat";
inline constexpr char MAIN_DOCUMENT[] = "main.dat";

inline constexpr int16_t HELP_TOPIC_DEFAULT = 10;
inline constexpr int16_t HELP_TOPIC_CHARTS = 20;
inline constexpr int16_t HELP_TOPIC_LIST = 89;
inline constexpr int16_t HELP_TOPIC_GAME_OVER = 45;
inline constexpr int16_t MAIN_TOPIC_CONTENTS = 200;
inline constexpr int16_t MAIN_TOPIC_RULES = 2;
inline constexpr int16_t NEWS_TOPIC_EVENT = 9;     // months with news: the event itself
inline constexpr int16_t NEWS_TOPIC_NO_NEWS = 47;  // every other month

// The help topic for the window that lies directly below WIN_HELP (0: none).
int16_t HelpTopic(const game::GameState& g, win::WindowId below);

// Command 8's steps around the browser: the topic by the month (chosen before
// the guard), then, for a news month, the event drawn for it (unread news
// takes the new event and keeps it for a second reading), and after the
// browser the news counts as read.
int16_t NewsStartTopic(const game::GameState& g);
int16_t NewsTopic(game::GameState& g, int16_t startTopic);
void FinishNews(game::GameState& g);

}  // namespace shell
