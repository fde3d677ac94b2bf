# Every chart window of a played game, to PNGs, to judge how the charts read.
add_executable(chart_preview ${CMAKE_CURRENT_LIST_DIR}/chart_preview.cpp)
target_link_libraries(chart_preview PRIVATE bourse_charts bourse_game_play bourse_game bourse_resources bourse_platform bourse_page_png)
