# Read by cpack before it packs. The .deb's dependencies are worked out by
# dpkg-shlibdeps, which needs file to find the programs to scan; without
# them CPack would quietly make a package that depends on nothing.
if(CPACK_GENERATOR STREQUAL "DEB")
  foreach(tool dpkg-shlibdeps file)
    find_program(found_${tool} ${tool})
    if(NOT found_${tool})
      message(FATAL_ERROR "cpack needs ${tool}: apt-get install dpkg-dev file")
    endif()
  endforeach()
endif()
