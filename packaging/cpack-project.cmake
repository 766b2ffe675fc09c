# Read by cpack before it packs.

# Every time stamp in the package is the one the build worked out, unless
# whoever packs sets their own.
if(NOT DEFINED ENV{SOURCE_DATE_EPOCH})
  set(ENV{SOURCE_DATE_EPOCH} ${CPACK_SOURCE_DATE_EPOCH})
endif()

# The .deb's dependencies are worked out by dpkg-shlibdeps, which needs file
# to find the programs to scan, and for another architecture that
# architecture's own C library, installed the multiarch way. Without them
# CPack would quietly make a package with wrong dependencies, or none. A
# static program depends on nothing and is not scanned.
if(CPACK_GENERATOR STREQUAL "DEB" AND CPACK_DEBIAN_PACKAGE_SHLIBDEPS)
  foreach(tool dpkg-shlibdeps file)
    find_program(found_${tool} ${tool})
    if(NOT found_${tool})
      message(FATAL_ERROR "cpack needs ${tool}: apt-get install dpkg-dev file")
    endif()
  endforeach()
  execute_process(COMMAND dpkg --print-architecture
                  OUTPUT_VARIABLE build_arch OUTPUT_STRIP_TRAILING_WHITESPACE)
  set(arch ${CPACK_DEBIAN_PACKAGE_ARCHITECTURE})
  if(arch AND NOT arch STREQUAL build_arch)
    set(ENV{DEB_HOST_ARCH} ${arch})
    execute_process(COMMAND dpkg-query -W libc6:${arch}
                    RESULT_VARIABLE missing OUTPUT_QUIET ERROR_QUIET)
    if(missing)
      message(FATAL_ERROR "cpack needs the ${arch} C library: dpkg --add-architecture ${arch}"
                          " && apt-get update && apt-get install libc6:${arch}")
    endif()
  endif()
endif()
