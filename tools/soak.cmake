# The random-play soak: whole games in bourse-headless from seeded scripts.
find_package(nlohmann_json 3 REQUIRED)
add_library(bourse_soak STATIC
  ${CMAKE_CURRENT_LIST_DIR}/soak_script.cpp ${CMAKE_CURRENT_LIST_DIR}/soak_screen.cpp
  ${CMAKE_CURRENT_LIST_DIR}/soak_checks.cpp ${CMAKE_CURRENT_LIST_DIR}/soak_game.cpp
  ${CMAKE_CURRENT_LIST_DIR}/soak_figures.cpp)
target_link_libraries(bourse_soak PUBLIC bourse_shell nlohmann_json::nlohmann_json)
add_executable(bourse-soak ${CMAKE_CURRENT_LIST_DIR}/soak_main.cpp)
target_link_libraries(bourse-soak PRIVATE bourse_soak)
