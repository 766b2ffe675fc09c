# The manual page in Romanian, made at build time from the English one and
# its translation (po/ro.po) by po4a, as Debian keeps translated manual
# pages in step. Run as a script: cmake -DPO4A_TRANSLATE=... -DSOURCE=...
# -DOUTPUT=... -P man-ro.cmake.
#
# po4a-translate writes nothing, and still succeeds, when a string of the
# English page has no translation: then the build stops here, so that the
# two pages never say different things.
file(REMOVE ${OUTPUT})
execute_process(COMMAND ${PO4A_TRANSLATE} --format man --keep 100
                        --master ${SOURCE}/suma-diagonala.1 --master-charset UTF-8
                        --po ${SOURCE}/po/ro.po --addendum ${SOURCE}/po/ro.add
                        --localized ${OUTPUT} --localized-charset UTF-8
                OUTPUT_VARIABLE said ERROR_VARIABLE said)
if(NOT EXISTS ${OUTPUT})
  message(FATAL_ERROR "po/ro.po does not translate every string of suma-diagonala.1;"
                      " update it (po4a-updatepo -f man -m suma-diagonala.1 -p po/ro.po)"
                      " and translate what it marks:\n${said}")
endif()
