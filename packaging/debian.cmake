# The Debian package: the program, its manual page, and what Debian asks of
# every package, the changelog compressed and the licence in its
# machine-readable copyright format. Included by the top CMakeLists.txt.

# Hardened as Debian builds its own programs. Fortification needs an
# optimised build.
target_compile_options(suma-diagonala PRIVATE -fstack-protector-strong
  -Wformat -Werror=format-security
  "$<$<CONFIG:Release,RelWithDebInfo,MinSizeRel>:-U_FORTIFY_SOURCE;-D_FORTIFY_SOURCE=2>")
target_link_options(suma-diagonala PRIVATE LINKER:-z,relro)

# Static, so that each package installs on every Debian-based system still
# met, whatever its C library's version: a program that loads Debian 12's
# asks for glibc 2.34, and Debian 11 has 2.31. A static PIE keeps the
# program's addresses random; Debian's armel, which builds the armhf
# program, has no start file for one, so that program is plainly static.
# The sanitizers' runtime needs the C library loaded at start: a build that
# asks for a sanitizer is linked dynamically, and says so.
option(STATIC_PROGRAM "Link the program statically, C library and all, as the packages need" ON)
set(link_static ${STATIC_PROGRAM})
if(link_static AND "${CMAKE_CXX_FLAGS} ${CMAKE_EXE_LINKER_FLAGS}" MATCHES "-fsanitize=")
  message(STATUS "A sanitizer is asked for: the program loads the C library at start, "
                 "as with -DSTATIC_PROGRAM=OFF, since the sanitizers' runtime needs it")
  set(link_static OFF)
endif()
if(link_static)
  include(CheckLinkerFlag)
  check_linker_flag(CXX -static-pie static_pie_links)
  if(NOT static_pie_links)
    check_linker_flag(CXX -static static_links)
  endif()
  if(static_pie_links)
    set_property(TARGET suma-diagonala PROPERTY POSITION_INDEPENDENT_CODE ON)
    target_link_options(suma-diagonala PRIVATE -static-pie LINKER:-z,now)
  elseif(static_links)
    target_link_options(suma-diagonala PRIVATE -static)
  else()
    message(FATAL_ERROR "a static program needs the static C library (Debian's libc6-dev has it),"
                        " or configure with -DSTATIC_PROGRAM=OFF")
  endif()
else()
  include(CheckPIESupported)
  check_pie_supported()
  set_property(TARGET suma-diagonala PROPERTY POSITION_INDEPENDENT_CODE ON)
  # Only the libraries it calls are loaded, whatever the compiler adds;
  # the few helpers for 64-bit division on 32-bit machines go inside it.
  target_link_options(suma-diagonala PRIVATE LINKER:-z,now LINKER:--as-needed -static-libgcc)
endif()

include(GNUInstallDirs)
install(TARGETS suma-diagonala)
foreach(page suma-diagonala.1 changelog)
  add_custom_command(OUTPUT ${page}.gz DEPENDS ${page}
    COMMAND gzip -9 -n -c ${CMAKE_CURRENT_SOURCE_DIR}/${page} > ${page}.gz)
endforeach()
# The Romanian manual page, which man shows in a Romanian locale or with
# -L ro.
find_program(PO4A_TRANSLATE po4a-translate)
if(NOT PO4A_TRANSLATE)
  message(FATAL_ERROR "the Romanian manual page needs po4a: apt-get install po4a")
endif()
add_custom_command(OUTPUT ro/suma-diagonala.1
  DEPENDS suma-diagonala.1 po/ro.po po/ro.add ${CMAKE_CURRENT_LIST_DIR}/man-ro.cmake
  COMMAND ${CMAKE_COMMAND} -DPO4A_TRANSLATE=${PO4A_TRANSLATE} -DSOURCE=${CMAKE_CURRENT_SOURCE_DIR}
          -DOUTPUT=${CMAKE_CURRENT_BINARY_DIR}/ro/suma-diagonala.1 -P ${CMAKE_CURRENT_LIST_DIR}/man-ro.cmake)
add_custom_command(OUTPUT ro/suma-diagonala.1.gz DEPENDS ro/suma-diagonala.1
  COMMAND gzip -9 -n -c ro/suma-diagonala.1 > ro/suma-diagonala.1.gz)
add_custom_target(compressed-docs ALL DEPENDS suma-diagonala.1.gz ro/suma-diagonala.1.gz changelog.gz)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/suma-diagonala.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/ro/suma-diagonala.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/ro/man1)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/changelog.gz DESTINATION ${CMAKE_INSTALL_DOCDIR})

# The copyright file: the licence's holders, and its terms from
# "Permission" on as an indented field.
string(REGEX REPLACE "^Copyright \\(c\\) " "" copyright_holders "${copyright_line}")
file(READ LICENSE licence_text)
string(FIND "${licence_text}" "Permission" terms_start)
string(SUBSTRING "${licence_text}" ${terms_start} -1 licence_text)
string(STRIP "${licence_text}" licence_text)
string(REPLACE "\n\n" "\n.\n" licence_text " ${licence_text}")
string(REPLACE "\n" "\n " licence_text "${licence_text}")
configure_file(${CMAKE_CURRENT_LIST_DIR}/copyright.in copyright @ONLY)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/copyright DESTINATION ${CMAKE_INSTALL_DOCDIR})

# The menu entry starts the program in a terminal window, shown with its
# icon; software centres read the metadata. Menus and panels ask for the
# icon at any of these sizes, and at others scale the drawing itself.
set(icon_sizes 16 32 48 64 128 256)
include(${CMAKE_CURRENT_LIST_DIR}/icons.cmake)
foreach(size IN LISTS icon_sizes)
  install(FILES ${CMAKE_CURRENT_BINARY_DIR}/icon/${size}/suma-diagonala.png
          DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/icons/hicolor/${size}x${size}/apps)
endforeach()
install(FILES ${icon_source} DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/icons/hicolor/scalable/apps)
install(FILES ${CMAKE_CURRENT_LIST_DIR}/suma-diagonala.desktop
        DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/applications)
# The release in the metadata is the changelog's last: its version and date.
execute_process(COMMAND date -u -d "${changelog_date}" +%F
                OUTPUT_VARIABLE release_date OUTPUT_STRIP_TRAILING_WHITESPACE)
set(appstream_id invalid.suma_diagonala.suma_diagonala)
configure_file(${CMAKE_CURRENT_LIST_DIR}/suma-diagonala.metainfo.xml.in
               ${appstream_id}.metainfo.xml @ONLY)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/${appstream_id}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/metainfo)

set(CPACK_PACKAGE_DESCRIPTION
  "An interactive console program that asks for the order of a square matrix
of integers, then for each element by its row and column, and writes the exact
sum of the main diagonal. Its dialogue is in Romanian, in plain ASCII.")
set(DEB_MAINTAINER "suma-diagonala developers" CACHE STRING
    "Maintainer of the .deb: a name and <mail address>")
set(CPACK_GENERATOR DEB)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
if(link_static)
  # It depends on no library, so it installs whatever the system's C
  # library. lintian is told why it is static, in the package itself; it
  # takes a static PIE for a shared library that loads nothing.
  set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS OFF)
  if(static_pie_links)
    set(static_program_tag "suma-diagonala: shared-library-lacks-prerequisites [usr/bin/suma-diagonala]")
  else()
    set(static_program_tag "suma-diagonala: statically-linked-binary [usr/bin/suma-diagonala]")
  endif()
  configure_file(${CMAKE_CURRENT_LIST_DIR}/lintian-overrides.in lintian-overrides @ONLY)
  install(FILES ${CMAKE_CURRENT_BINARY_DIR}/lintian-overrides
          DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/lintian/overrides RENAME suma-diagonala)
else()
  set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
endif()
set(CPACK_DEBIAN_PACKAGE_SECTION math)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${DEB_MAINTAINER}")
# A cross build's toolchain file names its Debian architecture; the
# dependencies are then worked out against that architecture's libraries.
if(DEBIAN_ARCH)
  set(CPACK_DEBIAN_PACKAGE_ARCHITECTURE ${DEBIAN_ARCH})
endif()
include(${CMAKE_CURRENT_LIST_DIR}/reproducible.cmake)
set(CPACK_POST_BUILD_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/deb-member-modes.cmake)
