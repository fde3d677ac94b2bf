# birdga.pic and exch.pic of one set, drawn from the sources in its pictures/.
function(bourse_pictures_data language sources out)
  set(pictures_dir ${sources}/pictures)
  file(GLOB picture_sources CONFIGURE_DEPENDS ${pictures_dir}/*.txt)
  set(picture_files ${out}/birdga.pic ${out}/exch.pic)
  add_custom_command(
    OUTPUT ${picture_files}
    COMMAND draw_pictures ${pictures_dir} ${out}
    DEPENDS draw_pictures ${picture_sources}
    COMMENT "Drawing ${language} birdga.pic and exch.pic"
    VERBATIM)
  add_custom_target(bourse_pictures_data_${language} DEPENDS ${picture_files})
  add_dependencies(bourse_data bourse_pictures_data_${language})
endfunction()
