# Compilers of the font and message sources, and the calendar sample.
add_executable(glyph_compiler ${CMAKE_CURRENT_LIST_DIR}/glyph_compiler.cpp)
add_executable(chr_writer ${CMAKE_CURRENT_LIST_DIR}/chr_writer.cpp)
add_executable(message_compiler ${CMAKE_CURRENT_LIST_DIR}/message_compiler.cpp)

# The month names and years as the calendar draws them, to a PNG.
add_executable(render_calendar_sample ${CMAKE_CURRENT_LIST_DIR}/render_calendar_sample.cpp)
target_link_libraries(render_calendar_sample PRIVATE bourse_resources bourse_platform bourse_page_png)

# The 8x8 upper glyph table is compiled into the resources library. The rule
# lives here, so a custom target carries it to the library's directory.
set(BOURSE_UPPER_GLYPHS_SOURCE ${CMAKE_SOURCE_DIR}/data/glyphs/upper_glyphs_8x8.txt)
set(BOURSE_UPPER_GLYPHS_CPP ${CMAKE_BINARY_DIR}/generated/upper_glyphs_table.cpp)
add_custom_command(
  OUTPUT ${BOURSE_UPPER_GLYPHS_CPP}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/generated
  COMMAND glyph_compiler table ${BOURSE_UPPER_GLYPHS_SOURCE} ${BOURSE_UPPER_GLYPHS_CPP}
  DEPENDS glyph_compiler ${BOURSE_UPPER_GLYPHS_SOURCE}
  COMMENT "Compiling the upper glyph table"
  VERBATIM)
add_custom_target(bourse_upper_glyphs DEPENDS ${BOURSE_UPPER_GLYPHS_CPP})
set_source_files_properties(${BOURSE_UPPER_GLYPHS_CPP} TARGET_DIRECTORY bourse_resources
  PROPERTIES GENERATED TRUE)
target_sources(bourse_resources PRIVATE ${BOURSE_UPPER_GLYPHS_CPP})
add_dependencies(bourse_resources bourse_upper_glyphs)
