# The bitmap font, the stroked font and the message file.
set(fonts_dir ${CMAKE_CURRENT_SOURCE_DIR})
set(bitmap_font ${BOURSE_DATA_DIR}/ega!font.fnt)
set(stroked_font ${BOURSE_DATA_DIR}/RussFont.Fnt)
set(message_file ${BOURSE_DATA_DIR}/message.txt)

add_custom_command(
  OUTPUT ${bitmap_font}
  COMMAND glyph_compiler font ${fonts_dir}/glyphs/ega_font_8x14.txt ${bitmap_font}
  DEPENDS glyph_compiler ${fonts_dir}/glyphs/ega_font_8x14.txt
  COMMENT "Compiling ega!font.fnt"
  VERBATIM)
add_custom_command(
  OUTPUT ${stroked_font}
  COMMAND chr_writer ${fonts_dir}/strokes/russfont.txt ${stroked_font}
  DEPENDS chr_writer ${fonts_dir}/strokes/russfont.txt
  COMMENT "Writing RussFont.Fnt"
  VERBATIM)
add_custom_command(
  OUTPUT ${message_file}
  COMMAND message_compiler ${fonts_dir}/message.txt.src ${message_file}
  DEPENDS message_compiler ${fonts_dir}/message.txt.src
  COMMENT "Compiling message.txt"
  VERBATIM)

add_custom_target(bourse_fonts_data DEPENDS ${bitmap_font} ${stroked_font} ${message_file})
add_dependencies(bourse_data bourse_fonts_data)
