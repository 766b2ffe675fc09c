# The web page's program: main.cpp compiled to WebAssembly by Debian's
# Emscripten (package emscripten), through the toolchain file it ships.
find_program(EMXX em++)
if(NOT EMXX)
  message(FATAL_ERROR "the web page needs Emscripten: apt-get install emscripten")
endif()
include(/usr/share/emscripten/cmake/Modules/Platform/Emscripten.cmake)
