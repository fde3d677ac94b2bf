# The document compiler (help.dat, main.dat from data/documents/), the
# drawing program of the help's picture topic, and a preview that shows a
# picture topic in its window as the browser draws it.
add_library(bourse_document_tools STATIC
  ${CMAKE_CURRENT_LIST_DIR}/document_build.cpp
  ${CMAKE_CURRENT_LIST_DIR}/document_file.cpp
  ${CMAKE_CURRENT_LIST_DIR}/document_markup.cpp
  ${CMAKE_CURRENT_LIST_DIR}/document_source.cpp)
target_link_libraries(bourse_document_tools PUBLIC bourse_platform)

add_executable(document_compiler ${CMAKE_CURRENT_LIST_DIR}/document_compiler.cpp)
target_link_libraries(document_compiler PRIVATE bourse_document_tools)

add_executable(draw_topic_picture
  ${CMAKE_CURRENT_LIST_DIR}/draw_topic_picture.cpp
  ${CMAKE_CURRENT_LIST_DIR}/picture_art.cpp)
target_link_libraries(draw_topic_picture PRIVATE bourse_resources bourse_platform)

add_executable(render_topic_picture ${CMAKE_CURRENT_LIST_DIR}/render_topic_picture.cpp)
target_link_libraries(render_topic_picture PRIVATE
  bourse_document_tools bourse_windows bourse_text bourse_resources bourse_platform bourse_page_png)

# Every topic of both built documents shot page by page on the headless
# runner, for reading them on screen.
add_executable(shoot_topics ${CMAKE_CURRENT_LIST_DIR}/shoot_topics.cpp)
target_link_libraries(shoot_topics PRIVATE bourse_document_tools)
