# Writes the page's service worker from its template. Its cache is named by
# the program's version and by the contents of the page's files, so that a
# release that changes any file, whatever its version says, replaces what
# an installed page keeps. Run by the build, as a script:
#
#   cmake -Dtemplate=IN -Doutput=OUT -Dfolder=FOLDER -Dnames=A,B,... -Dversion=V -P service-worker.cmake
#
# NAMES are the page's files in FOLDER, separated by commas.
string(REPLACE "," ";" names "${names}")
set(contents "")
set(page_file_names "'./'")
foreach(name IN LISTS names)
  file(SHA256 ${folder}/${name} hash)
  string(APPEND contents "${hash}  ${name}\n")
  string(APPEND page_file_names ", '${name}'")
endforeach()
string(SHA256 page_hash "${contents}")
string(SUBSTRING ${page_hash} 0 16 page_hash)
set(PROJECT_VERSION ${version})
configure_file(${template} ${output} @ONLY)
file(TOUCH ${output})
