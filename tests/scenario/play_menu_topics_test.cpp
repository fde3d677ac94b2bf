// Where the document commands will open their documents: help by the window
// below, news by the month and whether it has been read.
#include <gtest/gtest.h>

#include "shell/menu_commands_topics.h"

namespace shell {
namespace {

TEST(MenuTopics, HelpFollowsTheWindowBelowUntilTheGameIsOver) {
  struct HelpCase {
    win::WindowId below;
    int16_t topic;
  };
  const HelpCase cases[] = {
      {win::WIN_QUOTES, 20},        {win::WIN_COMPANY_CHART, 20}, {win::WIN_HOLDINGS_CHART, 20},
      {win::WIN_CAPITAL_CHART, 20}, {win::WIN_PRICES_CHART, 20},  {win::WIN_COMPANY_LIST, 89},
      {win::WIN_TRADING, 10},       {win::WIN_OFFERS, 10},        {0, 10},
  };
  game::GameState g;
  for (const HelpCase& c : cases) EXPECT_EQ(HelpTopic(g, c.below), c.topic) << c.below;
  g.gameOver = true;
  EXPECT_EQ(HelpTopic(g, win::WIN_COMPANY_LIST), 45);
}

TEST(MenuTopics, NewsShowsTheMonthsEventAgainUntilTheNextOne) {
  game::GameState g;
  for (int month = 1; month <= 12; ++month) {
    g.monthOfYear = month;
    const bool news = month == 4 || month == 8 || month == 12;
    EXPECT_EQ(NewsStartTopic(g), news ? 9 : 47) << month;
  }
  g.monthOfYear = 4;
  g.currentEvent = 23;
  g.lastNewsTopic = 11;
  g.newsUnread = true;
  EXPECT_EQ(NewsTopic(g, NewsStartTopic(g)), 23);
  FinishNews(g);
  EXPECT_FALSE(g.newsUnread);
  g.currentEvent = 30;  // drawn later, not yet announced by a close
  EXPECT_EQ(NewsTopic(g, NewsStartTopic(g)), 23);
  g.monthOfYear = 5;
  EXPECT_EQ(NewsTopic(g, NewsStartTopic(g)), 47);
}

}  // namespace
}  // namespace shell
