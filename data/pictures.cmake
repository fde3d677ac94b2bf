# birdga.pic and exch.pic, drawn from the sources in pictures/.
set(pictures_dir ${CMAKE_CURRENT_SOURCE_DIR}/pictures)
file(GLOB picture_sources CONFIGURE_DEPENDS ${pictures_dir}/*.txt)
set(picture_files ${BOURSE_DATA_DIR}/birdga.pic ${BOURSE_DATA_DIR}/exch.pic)

add_custom_command(
  OUTPUT ${picture_files}
  COMMAND draw_pictures ${pictures_dir} ${BOURSE_DATA_DIR}
  DEPENDS draw_pictures ${picture_sources}
  COMMENT "Drawing birdga.pic and exch.pic"
  VERBATIM)

add_custom_target(bourse_pictures_data DEPENDS ${picture_files})
add_dependencies(bourse_data bourse_pictures_data)
