# help.dat and main.dat of one set, from the sources in its documents/help
# and documents/main, and the picture of the help's picture topic.

# bourse_document(LANGUAGE FILE WIDTH FOLDER OUT): FILE built from FOLDER's
# *.txt for a window WIDTH cells wide into OUT; skipped while the folder has
# no source.
function(bourse_document language file width folder out)
  file(GLOB sources CONFIGURE_DEPENDS ${folder}/*.txt)
  if(NOT sources)
    message(STATUS "${language} ${file} is not built: ${folder} has no source")
    return()
  endif()
  list(SORT sources)
  set(document ${out}/${file})
  add_custom_command(
    OUTPUT ${document}
    COMMAND document_compiler --width ${width} --out ${document} ${sources}
    DEPENDS document_compiler ${sources}
    COMMENT "Compiling ${language} ${file}"
    VERBATIM)
  string(REPLACE "." "_" target bourse_document_${file}_${language})
  add_custom_target(${target} DEPENDS ${document})
  add_dependencies(bourse_data ${target})
endfunction()

function(bourse_documents_data language sources out)
  # The picture of help topic 40, drawn from its source in topic_pictures/.
  set(screen_picture ${out}/screen.tpc)
  set(screen_source ${sources}/topic_pictures/screen.txt)
  add_custom_command(
    OUTPUT ${screen_picture}
    COMMAND draw_topic_picture ${screen_source} ${screen_picture}
    DEPENDS draw_topic_picture ${screen_source}
    COMMENT "Drawing ${language} screen.tpc"
    VERBATIM)
  add_custom_target(bourse_topic_pictures_${language} DEPENDS ${screen_picture})
  add_dependencies(bourse_data bourse_topic_pictures_${language})

  bourse_document(${language} help.dat 46 ${sources}/documents/help ${out})
  bourse_document(${language} main.dat 39 ${sources}/documents/main ${out})
endfunction()
