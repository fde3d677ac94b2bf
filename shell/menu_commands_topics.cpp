/*
 * Turns the game state into the number of the topic a document opens at: a table lookup for help,
 * a month test and the stored event for the news.
 */
#include "shell/menu_commands_topics.h"

#include <algorithm>
#include <array>

namespace shell {

namespace {

struct HelpContext {
  win::WindowId below;
  int16_t topic;
};
constexpr std::array<HelpContext, 6> HELP_CONTEXTS = {{
    {win::WIN_QUOTES, HELP_TOPIC_CHARTS},
    {win::WIN_COMPANY_CHART, HELP_TOPIC_CHARTS},
    {win::WIN_HOLDINGS_CHART, HELP_TOPIC_CHARTS},
    {win::WIN_CAPITAL_CHART, HELP_TOPIC_CHARTS},
    {win::WIN_PRICES_CHART, HELP_TOPIC_CHARTS},
    {win::WIN_COMPANY_LIST, HELP_TOPIC_LIST},
}};

// The news months: April, August, December.
constexpr std::array<int32_t, 3> NEWS_MONTHS = {4, 8, 12};

}  // namespace

// The end of the game outranks the window below; a window outside the table, or none, gets the
// default topic.
int16_t HelpTopic(const game::GameState& g, win::WindowId below) {
  if (g.gameOver) return HELP_TOPIC_GAME_OVER;
  for (const HelpContext& c : HELP_CONTEXTS) {
    if (c.below == below) return c.topic;
  }
  return HELP_TOPIC_DEFAULT;
}

int16_t NewsStartTopic(const game::GameState& g) {
  const bool newsMonth =
      std::find(NEWS_MONTHS.begin(), NEWS_MONTHS.end(), g.monthOfYear) != NEWS_MONTHS.end();
  return newsMonth ? NEWS_TOPIC_EVENT : NEWS_TOPIC_NO_NEWS;
}

// NEWS_TOPIC_EVENT only marks a news month; the number returned comes from the game record. With
// unread news and currentEvent 31, the result is 31 and lastNewsTopic keeps it, so after
// FinishNews a second reading gives 31 again.
int16_t NewsTopic(game::GameState& g, int16_t startTopic) {
  if (startTopic == NEWS_TOPIC_NO_NEWS) return startTopic;
  if (g.newsUnread) {
    g.lastNewsTopic = g.currentEvent;
    return g.currentEvent;
  }
  return g.lastNewsTopic;
}

void FinishNews(game::GameState& g) {
  g.newsUnread = false;
}

}  // namespace shell
