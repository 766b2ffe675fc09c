# The Windows Installer package of the program, for labs that deploy by
# Group Policy, Intune or msiexec: per machine, into Program Files, with a
# Start menu entry, the program's folder on the system PATH and an "Apps and
# Features" entry. Made by `cmake --build <folder> --target msi` with wixl
# and msibuild (package wixl and msitools), and faketime, which holds their
# clock at the last commit's time so that the package is the same from any
# clone. Included by windows.cmake.

# Fixed for ever, one for each program: a package of a newer version
# replaces the installed one of the same upgrade code.
if(windows_bits EQUAL 64)
  set(msi_upgrade_code AD4DE27A-5A42-4286-BBD8-3A836CB53059)
  set(msi_arch x64)
  set(msi_program_files ProgramFiles64Folder)
  set(msi_win64 yes)
else()
  set(msi_upgrade_code AD80F101-9C42-4236-9380-5EBBAE879AF1)
  set(msi_arch x86)
  set(msi_program_files ProgramFilesFolder)
  set(msi_win64 no)
endif()
set(msi_publisher "suma-diagonala developers")
# The other codes are worked out from names: the product's changes with the
# version and only with it; the component's, like the upgrade code, never.
set(msi_namespace C3F4B8BA-1CFF-4886-9546-969AAB18C614)
string(UUID msi_product_code NAMESPACE ${msi_namespace} TYPE SHA1 UPPER
       NAME "product win${windows_bits} ${PROJECT_VERSION}")
string(UUID msi_component_code NAMESPACE ${msi_namespace} TYPE SHA1 UPPER
       NAME "component win${windows_bits} program")
configure_file(${CMAKE_CURRENT_LIST_DIR}/suma-diagonala.wxs.in msi/suma-diagonala.wxs @ONLY)

set(msi_file ${CMAKE_CURRENT_BINARY_DIR}/${PROJECT_NAME}-${PROJECT_VERSION}-win${windows_bits}.msi)
add_custom_command(OUTPUT ${msi_file}
  DEPENDS suma-diagonala ${icon_file} ${CMAKE_CURRENT_BINARY_DIR}/msi/suma-diagonala.wxs
          ${CMAKE_CURRENT_BINARY_DIR}/README.txt ${CMAKE_CURRENT_BINARY_DIR}/LICENSE.txt
          ${CMAKE_CURRENT_LIST_DIR}/make-msi.cmake
  COMMAND ${CMAKE_COMMAND} -D folder=${CMAKE_CURRENT_BINARY_DIR}/msi -D output=${msi_file}
          -D program=$<TARGET_FILE:suma-diagonala> -D icon=${icon_file}
          -D notes=${CMAKE_CURRENT_BINARY_DIR}
          -D "publisher=${msi_publisher}" -D arch=${msi_arch} -D namespace=${msi_namespace} -D epoch=${source_date_epoch}
          -P ${CMAKE_CURRENT_LIST_DIR}/make-msi.cmake
  VERBATIM)
add_custom_target(msi DEPENDS ${msi_file})
