# Writes the page's folder from the linked program, the page's sources and
# the icons: every file but index.html and sw.js named by its content
# (name.<hash>.ext), so a browser never runs one build's script against
# another's program or data; index.html with the style and the scripts
# inlined and the names, sizes and SHA-256 of the program's files; sw.js
# with the list of this build's files; each file also precompressed
# (.gz, and .br where brotli is there) for a server that sends them as they
# are.
# The data files the program has not preloaded (all but TITLE_FILES) go
# into bourse-more.data, one after another, with their names and sizes in
# index.html. Each translation's set (DATA/<code>/) makes two packages the
# same way: bourse-<code>.data of its TITLE_FILES, bourse-<code>-more.data
# of the rest.
# cmake -DPAGE_SOURCES=DIR -DPROGRAM=DIR -DICONS=DIR -DDATA=DIR
#       -DTITLE_FILES=NAME,NAME... [-DTRANSLATIONS=CODE,CODE...] -DOUT=DIR
#       -DGZIP=PATH [-DBROTLI=PATH] -P stamp_page.cmake
cmake_minimum_required(VERSION 3.20)
foreach(var PAGE_SOURCES PROGRAM ICONS DATA TITLE_FILES OUT GZIP)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "stamp_page.cmake: ${var} is not set")
  endif()
endforeach()

# The icon theme's sizes that the page uses: the favicon, the touch icon,
# and the manifest's (48 and up).
set(ICON_SIZES 16 32 48 64 128 256)
set(MANIFEST_ICON_MIN 48)
set(HASH_LENGTH 10)

file(REMOVE_RECURSE ${OUT})
file(MAKE_DIRECTORY ${OUT})

# `source` into OUT under its content's name; sets `url_<name>` for the
# @name@ placeholders, `hashed` to the new name.
function(stamp name source)
  file(SHA256 ${source} sha)
  string(SUBSTRING ${sha} 0 ${HASH_LENGTH} short)
  string(REGEX REPLACE "^([^.]+)\\.(.*)$" "\\1.${short}.\\2" hashed ${name})
  file(COPY_FILE ${source} ${OUT}/${hashed})
  set(url_${name} ${hashed} PARENT_SCOPE)
  set(sha_${name} ${sha} PARENT_SCOPE)
  set(hashed ${hashed} PARENT_SCOPE)
endfunction()

function(fill_placeholders var)
  set(text "${${var}}")
  foreach(name ${stamped})
    string(REPLACE "@${name}@" "${url_${name}}" text "${text}")
  endforeach()
  set(${var} "${text}" PARENT_SCOPE)
endfunction()

# package(NAME DIR TITLE): the data files of DIR that are (TITLE true) or are
# not (false) TITLE_FILES, one after another, into a package NAME; sets
# `source_<NAME>` to its file and `files_<NAME>` to the list of its files
# for index.html, in its order.
string(REPLACE "," ";" title_files "${TITLE_FILES}")
string(REPLACE "," ";" translations "${TRANSLATIONS}")
function(package name dir title)
  file(GLOB data_paths LIST_DIRECTORIES false ${dir}/*)
  list(SORT data_paths)
  set(paths)
  set(json)
  foreach(path ${data_paths})
    get_filename_component(file ${path} NAME)
    if(file IN_LIST title_files)
      set(is_title TRUE)
    else()
      set(is_title FALSE)
    endif()
    if(NOT is_title STREQUAL title OR file MATCHES "\\.trm$")
      continue()
    endif()
    list(APPEND paths ${path})
    file(SIZE ${path} bytes)
    if(json)
      string(APPEND json ", ")
    endif()
    string(APPEND json "[\"${file}\", ${bytes}]")
  endforeach()
  set(out ${OUT}/${name}.tmp)
  execute_process(COMMAND ${CMAKE_COMMAND} -E cat ${paths} OUTPUT_FILE ${out}
                  RESULT_VARIABLE failed)
  if(failed OR NOT paths)
    message(FATAL_ERROR "stamp_page.cmake: cannot write ${name}")
  endif()
  set(source_${name} ${out} PARENT_SCOPE)
  set(files_${name} "${json}" PARENT_SCOPE)
endfunction()

package(bourse-more.data ${DATA} FALSE)
set(PROGRAM_FILES bourse.js bourse.wasm bourse.data bourse-more.data)
set(PACKAGES bourse-more.data)
foreach(code ${translations})
  package(bourse-${code}.data ${DATA}/${code} TRUE)
  package(bourse-${code}-more.data ${DATA}/${code} FALSE)
  list(APPEND PROGRAM_FILES bourse-${code}.data bourse-${code}-more.data)
  list(APPEND PACKAGES bourse-${code}.data bourse-${code}-more.data)
endforeach()
set(source_bourse.js ${PROGRAM}/bourse.js)
set(source_bourse.wasm ${PROGRAM}/bourse.wasm)
set(source_bourse.data ${PROGRAM}/bourse.data)

set(stamped)
set(cached)
foreach(name ${PROGRAM_FILES})
  stamp(${name} ${source_${name}})
  list(APPEND stamped ${name})
  list(APPEND cached ${hashed})
endforeach()

set(icons_json)
foreach(size ${ICON_SIZES})
  stamp(icon-${size}.png ${ICONS}/${size}x${size}/apps/bourse.png)
  list(APPEND stamped icon-${size}.png)
  list(APPEND cached ${hashed})
  if(size GREATER_EQUAL MANIFEST_ICON_MIN)
    if(icons_json)
      string(APPEND icons_json ",\n    ")
    endif()
    string(APPEND icons_json
           "{\"src\": \"${hashed}\", \"sizes\": \"${size}x${size}\", \"type\": \"image/png\"}")
  endif()
endforeach()

file(READ ${PAGE_SOURCES}/manifest.webmanifest manifest)
string(REPLACE "@ICONS@" "[\n    ${icons_json}\n  ]" manifest "${manifest}")
file(WRITE ${OUT}/manifest.tmp "${manifest}")
stamp(manifest.webmanifest ${OUT}/manifest.tmp)
file(REMOVE ${OUT}/manifest.tmp)
list(APPEND stamped manifest.webmanifest)
list(APPEND cached ${hashed})

# The program's files as the loader checks them.
set(files_json)
foreach(name ${PROGRAM_FILES})
  file(SIZE ${source_${name}} bytes)
  if(files_json)
    string(APPEND files_json ",\n  ")
  endif()
  string(APPEND files_json
         "\"${name}\": {\"url\": \"${url_${name}}\", \"bytes\": ${bytes}, \"sha256\": \"${sha_${name}}\"")
  if(name IN_LIST PACKAGES)
    string(APPEND files_json ", \"files\": [${files_${name}}]")
  endif()
  string(APPEND files_json "}")
endforeach()
foreach(name ${PACKAGES})
  file(REMOVE ${source_${name}})
endforeach()

file(READ ${PAGE_SOURCES}/index.html html)
fill_placeholders(html)
string(REPLACE "@FILES@" "{\n  ${files_json}\n}" html "${html}")
file(READ ${PAGE_SOURCES}/bourse.css css)
string(REPLACE "<link rel=\"stylesheet\" href=\"bourse.css\">" "<style>\n${css}</style>" html
       "${html}")
foreach(script texts.js host.js screen.js input.js load.js)
  file(READ ${PAGE_SOURCES}/${script} js)
  string(REPLACE "<script src=\"${script}\"></script>" "<script>\n${js}</script>" html "${html}")
endforeach()
if(html MATCHES "@[a-zA-Z0-9.-]+@" OR html MATCHES "<script src=")
  message(FATAL_ERROR "stamp_page.cmake: index.html keeps a placeholder or an outside script")
endif()
file(WRITE ${OUT}/index.html "${html}")

# The service worker's version is the page's: a new build, a new cache.
file(SHA256 ${OUT}/index.html page_sha)
string(SUBSTRING ${page_sha} 0 ${HASH_LENGTH} version)
set(list_json "\"./\", \"index.html\"")
foreach(file ${cached})
  string(APPEND list_json ", \"${file}\"")
endforeach()
file(READ ${PAGE_SOURCES}/sw.js sw)
string(REPLACE "@VERSION@" "${version}" sw "${sw}")
string(REPLACE "@FILES@" "[${list_json}]" sw "${sw}")
file(WRITE ${OUT}/sw.js "${sw}")

# Precompressed copies of what compresses (not the PNGs).
file(GLOB written ${OUT}/*)
foreach(file ${written})
  if(file MATCHES "\\.png$")
    continue()
  endif()
  execute_process(COMMAND ${GZIP} -9 -n -k -f ${file} RESULT_VARIABLE failed)
  if(failed)
    message(FATAL_ERROR "stamp_page.cmake: gzip failed on ${file}")
  endif()
  if(BROTLI)
    execute_process(COMMAND ${BROTLI} -q 11 -k -f ${file} RESULT_VARIABLE failed)
    if(failed)
      message(FATAL_ERROR "stamp_page.cmake: brotli failed on ${file}")
    endif()
  endif()
endforeach()
