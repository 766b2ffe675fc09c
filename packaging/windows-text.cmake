# Text files that a Windows user opens: UTF-8 with its byte order mark and
# lines ending in CR LF, which Notepad shows right from Windows XP on
# (without the mark, XP's Notepad takes UTF-8 for the ANSI code page).
#
# Included: windows_text(INPUT OUTPUT) writes OUTPUT in the build folder at
# configure time, with @VARIABLES@ replaced. As a script, cmake
# -Dinput=... -Doutput=... -P windows-text.cmake copies a file as it is
# into that form at build time.
string(ASCII 239 187 191 utf8_mark)

function(windows_text input output)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${input})
  file(READ ${input} text)
  string(REPLACE "\r\n" "\n" text "${text}")
  file(CONFIGURE OUTPUT ${output} CONTENT "${utf8_mark}${text}" @ONLY NEWLINE_STYLE CRLF)
endfunction()

if(CMAKE_SCRIPT_MODE_FILE)
  file(READ ${input} text)
  string(REPLACE "\r\n" "\n" text "${text}")
  string(REPLACE "\n" "\r\n" text "${text}")
  file(WRITE ${output} "${utf8_mark}${text}")
endif()
