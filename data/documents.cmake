# help.dat and main.dat from the sources in documents/help and
# documents/main. A document whose writers' sources are not there yet is
# skipped: help/40_screen.txt (the picture topic) alone links to topics that
# only the help writer's sources define.
set(documents_dir ${CMAKE_CURRENT_SOURCE_DIR}/documents)

# bourse_document(FILE WIDTH FOLDER): FILE built from FOLDER's *.txt for a
# window WIDTH cells wide.
function(bourse_document file width folder)
  file(GLOB sources CONFIGURE_DEPENDS ${documents_dir}/${folder}/*.txt)
  set(written ${sources})
  list(FILTER written EXCLUDE REGEX "/40_screen\\.txt$")
  if(NOT written)
    message(STATUS "No sources in data/documents/${folder}: ${file} is not built")
    return()
  endif()
  list(SORT sources)
  set(out ${BOURSE_DATA_DIR}/${file})
  add_custom_command(
    OUTPUT ${out}
    COMMAND document_compiler --width ${width} --out ${out} ${sources}
    DEPENDS document_compiler ${sources}
    COMMENT "Compiling ${file}"
    VERBATIM)
  string(REPLACE "." "_" target bourse_document_${file})
  add_custom_target(${target} DEPENDS ${out})
  add_dependencies(bourse_data ${target})
endfunction()

# The picture of help topic 40, drawn from its source in topic_pictures/.
set(screen_picture ${BOURSE_DATA_DIR}/screen.tpc)
set(screen_source ${CMAKE_CURRENT_SOURCE_DIR}/topic_pictures/screen.txt)
add_custom_command(
  OUTPUT ${screen_picture}
  COMMAND draw_topic_picture ${screen_source} ${screen_picture}
  DEPENDS draw_topic_picture ${screen_source}
  COMMENT "Drawing screen.tpc"
  VERBATIM)
add_custom_target(bourse_topic_pictures DEPENDS ${screen_picture})
add_dependencies(bourse_data bourse_topic_pictures)

bourse_document(help.dat 46 help)
bourse_document(main.dat 39 main)
