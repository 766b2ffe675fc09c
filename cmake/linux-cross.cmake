# Cross build for another Debian architecture with Debian's cross compiler
# (package g++-<triplet>). Included by a file that sets CROSS_TRIPLE and
# DEBIAN_ARCH first. The program runs here under qemu's user-mode emulator:
# qemu-<cpu> -L /usr/<triplet> program.
set(CMAKE_SYSTEM_NAME Linux)
find_program(CMAKE_CXX_COMPILER ${CROSS_TRIPLE}-g++)
if(NOT CMAKE_CXX_COMPILER)
  message(FATAL_ERROR "this build needs ${CROSS_TRIPLE}-g++: apt-get install g++-${CROSS_TRIPLE}")
endif()
set(CMAKE_LIBRARY_ARCHITECTURE ${CROSS_TRIPLE})

set(CMAKE_FIND_ROOT_PATH /usr/${CROSS_TRIPLE})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
