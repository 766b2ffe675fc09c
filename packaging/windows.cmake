# The Windows console program and its zip: the program, a note for Windows
# users and the licence. Included by the top CMakeLists.txt.

# The oldest Windows it runs on: XP (5.1), or for 64 bits XP x64 (5.2). The
# headers then declare nothing newer.
if(CMAKE_SIZEOF_VOID_P EQUAL 8)
  set(windows_bits 64)
  set(runs_on "64-bit Windows only")
  set(runs_on_ro "numai pe Windows pe 64 de biți")
  set(oldest_windows_ro "Windows XP Professional x64 Edition")
  set(oldest_windows "Windows XP Professional x64 Edition")
  set(other_zip "The win32 zip's program runs on both 32-bit and 64-bit Windows.")
  set(other_zip_ro "Programul din arhiva win32 merge pe Windows pe 32 de biți și pe cel pe 64.")
  target_compile_definitions(suma-diagonala PRIVATE _WIN32_WINNT=0x0502)
else()
  set(windows_bits 32)
  set(runs_on "32-bit and 64-bit Windows")
  set(runs_on_ro "pe Windows pe 32 și pe 64 de biți")
  set(oldest_windows_ro "Windows XP cu Service Pack 3")
  set(oldest_windows "Windows XP with Service Pack 3")
  set(other_zip "The win64 zip holds a program for 64-bit Windows only.")
  set(other_zip_ro "Arhiva win64 conține un program numai pentru Windows pe 64 de biți.")
  target_compile_definitions(suma-diagonala PRIVATE _WIN32_WINNT=0x0501)
endif()

# The icon, version information and an application manifest, which Windows
# shows and reads. The icon holds the sizes that Windows XP draws, 16, 32
# and 48 pixels, as bitmaps, and 256 as PNG for the newer Windows, which
# XP passes over.
set(icon_sizes 16 32 48 256)
include(${CMAKE_CURRENT_LIST_DIR}/icons.cmake)
find_program(ICOTOOL icotool)
if(NOT ICOTOOL)
  message(FATAL_ERROR "the icon needs icotool: apt-get install icoutils")
endif()
set(icon_file ${CMAKE_CURRENT_BINARY_DIR}/icon/suma-diagonala.ico)
add_custom_command(OUTPUT ${icon_file} DEPENDS ${icon_renderings}
  COMMAND ${ICOTOOL} --create --output=${icon_file}
          icon/16/suma-diagonala.png icon/32/suma-diagonala.png icon/48/suma-diagonala.png
          --raw=icon/256/suma-diagonala.png
  WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR})
enable_language(RC)
configure_file(${CMAKE_CURRENT_LIST_DIR}/suma-diagonala.rc.in suma-diagonala.rc @ONLY)
target_sources(suma-diagonala PRIVATE ${CMAKE_CURRENT_BINARY_DIR}/suma-diagonala.rc)
set_source_files_properties(${CMAKE_CURRENT_BINARY_DIR}/suma-diagonala.rc PROPERTIES
                            OBJECT_DEPENDS ${icon_file})

# The linker stamps the executable with the build's time unless told this.
set_property(TARGET suma-diagonala PROPERTY CXX_LINKER_LAUNCHER
             ${CMAKE_COMMAND} -E env SOURCE_DATE_EPOCH=${source_date_epoch})

set(CPACK_GENERATOR ZIP)
set(CPACK_SYSTEM_NAME win${windows_bits})
set(CPACK_PACKAGE_FILE_NAME ${PROJECT_NAME}-${PROJECT_VERSION}-${CPACK_SYSTEM_NAME})

# The notes, as Notepad shows them right.
include(${CMAKE_CURRENT_LIST_DIR}/windows-text.cmake)
windows_text(${CMAKE_CURRENT_LIST_DIR}/README-windows.txt.in README.txt)
windows_text(LICENSE LICENSE.txt)
install(TARGETS suma-diagonala DESTINATION .)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/README.txt ${CMAKE_CURRENT_BINARY_DIR}/LICENSE.txt
        DESTINATION .)

include(${CMAKE_CURRENT_LIST_DIR}/msi.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/reproducible.cmake)
