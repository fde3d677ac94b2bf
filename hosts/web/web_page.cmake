# The page: the program linked for the browser with its data files
# preloaded, and our own index.html, style and scripts beside it. Static
# files only, in BOURSE_WEB_PAGE.
set(BOURSE_WEB_NODE_PATH /usr/share/nodejs CACHE PATH
    "where Emscripten's JavaScript tools find their node modules (Debian's emscripten needs it)")
function(bourse_web_page target)
  set_target_properties(${target} PROPERTIES OUTPUT_NAME bourse SUFFIX .js
                        RUNTIME_OUTPUT_DIRECTORY ${BOURSE_WEB_PAGE}
                        RULE_LAUNCH_LINK "${CMAKE_COMMAND} -E env NODE_PATH=${BOURSE_WEB_NODE_PATH}")
  # The wait points sleep in the browser's event loop (Asyncify), and the
  # program ends by an exception through them; JavaScript-based exceptions
  # are the kind that works with Asyncify.
  target_link_options(${target} PRIVATE -fexceptions -sASYNCIFY -sASYNCIFY_STACK_SIZE=65536
                      -sENVIRONMENT=web -sINITIAL_MEMORY=16MB -sALLOW_MEMORY_GROWTH=1)
  # Every data file into the root of the virtual file system, where the
  # program runs ("SHELL:" keeps CMake from merging the repeated option).
  file(GLOB data_files LIST_DIRECTORIES false CONFIGURE_DEPENDS ${BOURSE_DATA_DIR}/*)
  foreach(file ${data_files})
    get_filename_component(name ${file} NAME)
    target_link_options(${target} PRIVATE "SHELL:--preload-file ${file}@/${name}")
  endforeach()
  set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS ${data_files})

  set(copies)
  foreach(name index.html bourse.css host.js screen.js input.js)
    set(source ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/page/${name})
    add_custom_command(OUTPUT ${BOURSE_WEB_PAGE}/${name}
                       COMMAND ${CMAKE_COMMAND} -E copy ${source} ${BOURSE_WEB_PAGE}/${name}
                       DEPENDS ${source} VERBATIM)
    list(APPEND copies ${BOURSE_WEB_PAGE}/${name})
  endforeach()
  add_custom_target(${target}_page ALL DEPENDS ${copies})
endfunction()
