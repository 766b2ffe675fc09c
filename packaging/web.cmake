# The web page: the program, compiled to WebAssembly, in a terminal on a
# page that works opened from its folder (file://) or from any static web
# host, with nothing from elsewhere; and its zip, with a note on how to open
# it and the licences. Included by the top CMakeLists.txt.

# The page's build hands the page each answer the program takes, through
# web/program.cpp, which compiles main.cpp as it is.
set_property(TARGET suma-diagonala PROPERTY SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/web/program.cpp)
set_property(SOURCE web/program.cpp APPEND PROPERTY OBJECT_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/main.cpp)

# Standard input waits for the page's terminal through Asyncify (with no
# SharedArrayBuffer, which would need a server's headers); each run is a
# fresh instance of the program. The read that waits is named with its
# module: a bare name is taken for one of "env", and a read of WASI's that
# Asyncify does not know of goes on, without waiting, with a stale count.
set(web_streams ${CMAKE_CURRENT_SOURCE_DIR}/web/pty-streams.js)
target_link_options(suma-diagonala PRIVATE
  -sASYNCIFY "-sASYNCIFY_IMPORTS=['wasi_snapshot_preview1.fd_read']" -sEXIT_RUNTIME
  -sMODULARIZE -sEXPORT_NAME=createProgram -sENVIRONMENT=web -sFILESYSTEM=0
  --js-library ${web_streams})
set_property(TARGET suma-diagonala PROPERTY LINK_DEPENDS ${web_streams})

# xterm.js, its fit addon, xterm-pty and esbuild, as web/package-lock.json
# pins them, installed here; the page's script holds the first three, and
# xterm.js's style and their licences go beside the page.
find_program(NPM npm)
if(NOT NPM)
  message(FATAL_ERROR "the web page needs npm: apt-get install npm")
endif()
set(npm_folder ${CMAKE_CURRENT_BINARY_DIR}/npm)
set(modules ${npm_folder}/node_modules)
add_custom_command(OUTPUT ${modules}/.package-lock.json
  COMMAND ${CMAKE_COMMAND} -E make_directory ${npm_folder}
  COMMAND ${CMAKE_COMMAND} -E copy ${CMAKE_CURRENT_SOURCE_DIR}/web/package.json
          ${CMAKE_CURRENT_SOURCE_DIR}/web/package-lock.json ${CMAKE_CURRENT_SOURCE_DIR}/web/.npmrc
          ${npm_folder}
  COMMAND ${NPM} ci --prefix ${npm_folder} --omit=dev --ignore-scripts --no-audit --no-fund
  WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}
  DEPENDS web/package.json web/package-lock.json
  COMMENT "npm ci: xterm.js, xterm-pty and esbuild")
set(page_files)
add_custom_command(OUTPUT xterm.css DEPENDS ${modules}/.package-lock.json
  COMMAND ${CMAKE_COMMAND} -E copy ${modules}/@xterm/xterm/css/xterm.css xterm.css)
list(APPEND page_files ${CMAKE_CURRENT_BINARY_DIR}/xterm.css)
# The licences of what the page holds, as Notepad shows them right.
include(${CMAKE_CURRENT_LIST_DIR}/windows-text.cmake)
foreach(copy
    "${modules}/@xterm/xterm/LICENSE:LICENSE-xterm.txt"
    "${modules}/@xterm/addon-fit/LICENSE:LICENSE-addon-fit.txt"
    "${modules}/xterm-pty/LICENSE.txt:LICENSE-xterm-pty.txt")
  string(REPLACE ":" ";" copy "${copy}")
  list(GET copy 0 from)
  list(GET copy 1 to)
  add_custom_command(OUTPUT ${to} DEPENDS ${modules}/.package-lock.json
    COMMAND ${CMAKE_COMMAND} -Dinput=${from} -Doutput=${to}
            -P ${CMAKE_CURRENT_LIST_DIR}/windows-text.cmake)
  list(APPEND page_files ${CMAKE_CURRENT_BINARY_DIR}/${to})
endforeach()
# The page runs one script: its own files (web/page/, from start.js and
# what each imports), xterm.js, its fit addon, xterm-pty and the program,
# joined by esbuild as web/package-lock.json pins it (web/build-page.mjs).
find_program(NODE NAMES node nodejs)
if(NOT NODE)
  message(FATAL_ERROR "the web page needs Node.js: apt-get install nodejs")
endif()
set(build_page ${CMAKE_CURRENT_SOURCE_DIR}/web/build-page.mjs)
file(GLOB page_sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/web/page/*.js)
add_custom_command(OUTPUT suma-diagonala-page.js
  COMMAND ${NODE} ${build_page} suma-diagonala-page.js ${modules} $<TARGET_FILE:suma-diagonala> suma-diagonala.wasm
  # npm's files are known to make only through npm ci's own output, which
  # a parallel build would otherwise not wait for.
  DEPENDS suma-diagonala ${build_page} ${page_sources} ${modules}/.package-lock.json)
list(APPEND page_files ${CMAKE_CURRENT_BINARY_DIR}/suma-diagonala-page.js)
foreach(file index.html manifest.webmanifest)
  configure_file(web/${file} ${file} COPYONLY)
  list(APPEND page_files ${CMAKE_CURRENT_BINARY_DIR}/${file})
endforeach()

# Served from a web site, the page installs as an app. Its manifest names
# the icon at the sizes browsers ask for, 192 and 512 pixels, and a
# maskable one, whose drawing keeps inside the circle that any mask leaves;
# an iPad takes one of 180 pixels of that kind. The maskable drawing is the
# icon's own, set on the page's black.
set(icon_sizes 192 512)
include(${CMAKE_CURRENT_LIST_DIR}/icons.cmake)
file(READ ${icon_source} icon_svg)
string(REGEX REPLACE ".*<svg[^>]*>(.*)</svg>.*" "\\1" icon_drawing "${icon_svg}")
configure_file(web/icon-maskable.svg.in icon/maskable.svg @ONLY)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${icon_source})
foreach(size 192 512)
  add_custom_command(OUTPUT icon-${size}.png DEPENDS ${CMAKE_CURRENT_BINARY_DIR}/icon/${size}/suma-diagonala.png
    COMMAND ${CMAKE_COMMAND} -E copy icon/${size}/suma-diagonala.png icon-${size}.png)
  list(APPEND page_files ${CMAKE_CURRENT_BINARY_DIR}/icon-${size}.png)
endforeach()
foreach(maskable "512:icon-maskable-512.png" "180:apple-touch-icon.png")
  string(REPLACE ":" ";" maskable "${maskable}")
  list(GET maskable 0 size)
  list(GET maskable 1 to)
  add_custom_command(OUTPUT ${to} DEPENDS ${CMAKE_CURRENT_BINARY_DIR}/icon/maskable.svg
    COMMAND ${RSVG_CONVERT} -w ${size} -h ${size} -o ${to} icon/maskable.svg)
  list(APPEND page_files ${CMAKE_CURRENT_BINARY_DIR}/${to})
endforeach()

# The service worker keeps every file of the page, and the page's folder
# itself, under the program's version and the files' contents.
set(page_file_names)
foreach(file IN LISTS page_files)
  get_filename_component(name ${file} NAME)
  list(APPEND page_file_names ${name})
endforeach()
string(REPLACE ";" "," page_file_names "${page_file_names}")
set(service_worker_script ${CMAKE_CURRENT_LIST_DIR}/service-worker.cmake)
add_custom_command(OUTPUT service-worker.js
  COMMAND ${CMAKE_COMMAND} -Dtemplate=${CMAKE_CURRENT_SOURCE_DIR}/web/service-worker.js.in
          -Doutput=service-worker.js -Dfolder=${CMAKE_CURRENT_BINARY_DIR} -Dnames=${page_file_names}
          -Dversion=${PROJECT_VERSION} -P ${service_worker_script}
  DEPENDS ${page_files} web/service-worker.js.in ${service_worker_script})
list(APPEND page_files ${CMAKE_CURRENT_BINARY_DIR}/service-worker.js)
add_custom_target(page ALL DEPENDS ${page_files})

set(CPACK_GENERATOR ZIP)
set(CPACK_SYSTEM_NAME web)
set(CPACK_PACKAGE_FILE_NAME ${PROJECT_NAME}-${PROJECT_VERSION}-web)
# Plain-text notes that any computer's editor shows, Notepad too.
windows_text(web/README.txt.in README.txt)
windows_text(LICENSE LICENSE.txt)
install(FILES ${page_files} ${CMAKE_CURRENT_BINARY_DIR}/README.txt
        ${CMAKE_CURRENT_BINARY_DIR}/LICENSE.txt DESTINATION .)

include(${CMAKE_CURRENT_LIST_DIR}/reproducible.cmake)
# Scripts and WebAssembly, which no strip takes.
set(CPACK_STRIP_FILES OFF)
