# The page: the program linked for the browser with its data files
# preloaded, then stamp_page.cmake writes the page's folder (static files
# only, in BOURSE_WEB_PAGE) from it, our own page sources and the icons the
# native build drew.
set(BOURSE_WEB_NODE_PATH /usr/share/nodejs CACHE PATH
    "where Emscripten's JavaScript tools find their node modules (Debian's emscripten needs it)")
find_program(BOURSE_GZIP gzip REQUIRED)
find_program(BOURSE_BROTLI brotli)
function(bourse_web_page target)
  # The data files start-up reads before the title's key (and checks before
  # the graphics start): preloaded, so the title shows as soon as they are
  # in. The page fetches the rest after them (bourse-more.data) and holds
  # the input until they are in too, so a slow network shows the title
  # sooner.
  set(title_data birdga.pic exch.pic message.txt ega!font.fnt)
  set(program_dir ${CMAKE_BINARY_DIR}/program)
  set_target_properties(${target} PROPERTIES OUTPUT_NAME bourse SUFFIX .js
                        RUNTIME_OUTPUT_DIRECTORY ${program_dir}
                        RULE_LAUNCH_LINK "${CMAKE_COMMAND} -E env NODE_PATH=${BOURSE_WEB_NODE_PATH}")
  # The wait points sleep in the browser's event loop (Asyncify), and the
  # program ends by an exception through them; JavaScript-based exceptions
  # are the kind that works with Asyncify.
  target_link_options(${target} PRIVATE -fexceptions -sASYNCIFY -sASYNCIFY_STACK_SIZE=65536
                      -sENVIRONMENT=web -sINITIAL_MEMORY=16MB -sALLOW_MEMORY_GROWTH=1)
  # The title's data files into the root of the virtual file system, where
  # the program runs ("SHELL:" keeps CMake from merging the repeated option).
  file(GLOB data_files LIST_DIRECTORIES false CONFIGURE_DEPENDS ${BOURSE_DATA_DIR}/*)
  foreach(code ${BOURSE_TRANSLATIONS})
    file(GLOB translated LIST_DIRECTORIES false CONFIGURE_DEPENDS ${BOURSE_DATA_DIR}/${code}/*)
    list(APPEND data_files ${translated})
  endforeach()
  string(REPLACE ";" "," translations "${BOURSE_TRANSLATIONS}")
  foreach(name ${title_data})
    target_link_options(${target} PRIVATE "SHELL:--preload-file ${BOURSE_DATA_DIR}/${name}@/${name}")
    set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS ${BOURSE_DATA_DIR}/${name})
  endforeach()
  string(REPLACE ";" "," title_files "${title_data}")

  set(sources ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/page)
  set(stamp ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/stamp_page.cmake)
  file(GLOB page_sources CONFIGURE_DEPENDS ${sources}/*)
  set(icons ${BOURSE_WEB_NATIVE_BUILD}/packaging/icons)
  set(brotli)
  if(BOURSE_BROTLI)
    set(brotli -DBROTLI=${BOURSE_BROTLI})
  endif()
  add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/page.stamp
                     COMMAND ${CMAKE_COMMAND} -DPAGE_SOURCES=${sources} -DPROGRAM=${program_dir}
                             -DICONS=${icons} -DDATA=${BOURSE_DATA_DIR}
                             -DTITLE_FILES=${title_files} -DTRANSLATIONS=${translations}
                             -DOUT=${BOURSE_WEB_PAGE} -DGZIP=${BOURSE_GZIP}
                             ${brotli} -P ${stamp}
                     COMMAND ${CMAKE_COMMAND} -E touch ${CMAKE_BINARY_DIR}/page.stamp
                     DEPENDS ${target} ${stamp} ${page_sources} ${data_files}
                             ${icons}/256x256/apps/bourse.png
                     COMMENT "Writing the page's folder" VERBATIM)
  add_custom_target(${target}_page ALL DEPENDS ${CMAKE_BINARY_DIR}/page.stamp)
endfunction()
