# The bitmap font, the stroked font and the message file of one set. The two
# fonts have one source for every set; the messages are the set's own.
set(bourse_glyph_sources ${CMAKE_CURRENT_SOURCE_DIR})

function(bourse_fonts_data language sources out)
  set(bitmap_font ${out}/ega!font.fnt)
  set(stroked_font ${out}/RussFont.Fnt)
  set(message_file ${out}/message.txt)
  add_custom_command(
    OUTPUT ${bitmap_font}
    COMMAND glyph_compiler font ${bourse_glyph_sources}/glyphs/ega_font_8x14.txt ${bitmap_font}
    DEPENDS glyph_compiler ${bourse_glyph_sources}/glyphs/ega_font_8x14.txt
    COMMENT "Compiling ${language} ega!font.fnt"
    VERBATIM)
  add_custom_command(
    OUTPUT ${stroked_font}
    COMMAND chr_writer ${bourse_glyph_sources}/strokes/russfont.txt ${stroked_font}
    DEPENDS chr_writer ${bourse_glyph_sources}/strokes/russfont.txt
    COMMENT "Writing ${language} RussFont.Fnt"
    VERBATIM)
  add_custom_command(
    OUTPUT ${message_file}
    COMMAND message_compiler ${sources}/message.txt.src ${message_file}
    DEPENDS message_compiler ${sources}/message.txt.src
    COMMENT "Compiling ${language} message.txt"
    VERBATIM)
  add_custom_target(bourse_fonts_data_${language}
                    DEPENDS ${bitmap_font} ${stroked_font} ${message_file})
  add_dependencies(bourse_data bourse_fonts_data_${language})
endfunction()
