# The measurement of what the news events do to their companies' prices, on
# the game's own market model, and the table of it kept beside the document
# sources (data/documents/news_effects.txt).
add_library(bourse_news_effects STATIC
  ${CMAKE_CURRENT_LIST_DIR}/news_measure.cpp
  ${CMAKE_CURRENT_LIST_DIR}/news_table.cpp)
target_link_libraries(bourse_news_effects PUBLIC bourse_game_play bourse_game)

add_executable(news_effects ${CMAKE_CURRENT_LIST_DIR}/news_effects_main.cpp)
target_link_libraries(news_effects PRIVATE bourse_news_effects)
