# The icon's drawing program: the icon theme's PNGs from data/icon.
add_library(bourse_icon STATIC ${CMAKE_CURRENT_LIST_DIR}/icon_source.cpp
                               ${CMAKE_CURRENT_LIST_DIR}/icon_raster.cpp)

find_package(PNG REQUIRED)
add_executable(draw_icon ${CMAKE_CURRENT_LIST_DIR}/draw_icon.cpp)
target_link_libraries(draw_icon PRIVATE bourse_icon PNG::PNG)
