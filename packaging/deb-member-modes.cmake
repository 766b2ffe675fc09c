# Run by cpack on the .deb it has made. CPack gives the three members of the
# .deb's ar archive the modes the umask of whoever packs left on them; they
# become 644, as dpkg-deb makes them.
foreach(package IN LISTS CPACK_PACKAGE_FILES)
  if(NOT package MATCHES "\\.deb$")
    continue()
  endif()
  file(SIZE "${package}" size)
  # Members follow the 8-byte "!<arch>\n", each a 60-byte header, then its
  # data padded to an even length; the mode is 8 bytes at offset 40.
  set(header 8)
  while(header LESS size)
    file(READ "${package}" size_field OFFSET ${header} LIMIT 60)
    string(SUBSTRING "${size_field}" 48 10 member_size)
    string(STRIP "${member_size}" member_size)
    math(EXPR mode_at "${header} + 40")
    execute_process(
      COMMAND sh -c "printf '100644  ' | dd of='${package}' bs=1 seek=${mode_at} conv=notrunc status=none"
      RESULT_VARIABLE failed)
    if(failed)
      message(FATAL_ERROR "could not set the modes in ${package}")
    endif()
    math(EXPR header "${header} + 60 + ${member_size} + ${member_size} % 2")
  endwhile()
endforeach()
