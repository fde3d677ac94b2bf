# The .pic writer, the drawing program that makes the two pictures, and a
# viewer that renders a picture through the program's own loader to a PNG.
add_library(bourse_pic_encoder STATIC ${CMAKE_CURRENT_LIST_DIR}/pic_encoder.cpp)
target_link_libraries(bourse_pic_encoder PUBLIC bourse_resources bourse_platform)

add_executable(draw_pictures
  ${CMAKE_CURRENT_LIST_DIR}/draw_pictures.cpp
  ${CMAKE_CURRENT_LIST_DIR}/draw_title.cpp
  ${CMAKE_CURRENT_LIST_DIR}/draw_board.cpp
  ${CMAKE_CURRENT_LIST_DIR}/picture_art.cpp
  ${CMAKE_CURRENT_LIST_DIR}/picture_source.cpp)
target_link_libraries(draw_pictures PRIVATE bourse_pic_encoder bourse_resources bourse_platform)

add_executable(render_picture ${CMAKE_CURRENT_LIST_DIR}/render_picture.cpp)
target_link_libraries(render_picture PRIVATE bourse_resources bourse_platform bourse_page_png)
