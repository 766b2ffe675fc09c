# Makes the MSI: run by the msi target (msi.cmake) as
#   cmake -D folder=... -D output=... -D program=... -D icon=... -D notes=...
#         -D publisher=... -D arch=x86|x64 -D namespace=... -D epoch=...
#         -P make-msi.cmake
# In `folder`, which holds the configured suma-diagonala.wxs, wixl builds
# the package from copies of the program, its icon and the two notes; then
# msibuild writes into its tables what wixl 0.101 cannot say. Both run with
# their clock held at `epoch`, as are the copies' times, so that the same
# sources give the same bytes.
cmake_minimum_required(VERSION 3.24)

foreach(tool wixl msibuild faketime touch date)
  find_program(found_${tool} ${tool})
  if(NOT found_${tool})
    message(FATAL_ERROR "the MSI needs wixl, msibuild and faketime: apt-get install wixl msitools faketime")
  endif()
endforeach()

set(inputs suma-diagonala.exe suma-diagonala.ico README.txt LICENSE.txt)
file(COPY_FILE ${program} ${folder}/suma-diagonala.exe)
file(COPY_FILE ${icon} ${folder}/suma-diagonala.ico)
file(COPY_FILE ${notes}/README.txt ${folder}/README.txt)
file(COPY_FILE ${notes}/LICENSE.txt ${folder}/LICENSE.txt)
execute_process(COMMAND ${found_touch} -d @${epoch} ${inputs} WORKING_DIRECTORY ${folder}
                COMMAND_ERROR_IS_FATAL ANY)

# The package code names these very contents: another build of them is the
# same package, and any change makes another.
set(contents "")
foreach(input suma-diagonala.wxs ${inputs})
  file(SHA256 ${folder}/${input} hash)
  string(APPEND contents "${hash} ${input}\n")
endforeach()
string(UUID package_code NAMESPACE ${namespace} NAME "${contents}" TYPE SHA1 UPPER)

if(arch STREQUAL x64)
  set(template "x64;1048")
else()
  set(template "Intel;1048")
endif()
file(STRINGS ${folder}/suma-diagonala.wxs description REGEX "Description=\"Suma diagonalei " LIMIT_COUNT 1)
string(REGEX REPLACE "^.*Description=\"([^\"]*)\".*$" "\\1" description "${description}")

execute_process(COMMAND ${found_date} -u -d @${epoch} "+%Y-%m-%d %H:%M:%S"
                OUTPUT_VARIABLE clock OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
set(held ${CMAKE_COMMAND} -E env TZ=UTC ${found_faketime} -f "${clock}")
file(REMOVE ${folder}/package.msi)
execute_process(COMMAND ${held} ${found_wixl} -a ${arch} -o package.msi suma-diagonala.wxs
                WORKING_DIRECTORY ${folder} COMMAND_ERROR_IS_FATAL ANY)
# The program's folder on the system's PATH, added at the install and taken
# out at the removal (wixl has no Environment element), the entry in the
# Start menu pointing at the program itself rather than advertised, and a
# help link in "Apps and Features" that opens the installed README.txt.
# Each query is an argument of its own: a list would cut PATH's value at
# its ';'.
execute_process(COMMAND ${held} ${found_msibuild} package.msi
  -q "UPDATE `Shortcut` SET `Target` = '[#program]' WHERE `Shortcut` = 'menu_entry'"
  -q "CREATE TABLE `Environment` (`Environment` CHAR(72) NOT NULL, `Name` CHAR(255) NOT NULL LOCALIZABLE, `Value` CHAR(255) LOCALIZABLE, `Component_` CHAR(72) NOT NULL PRIMARY KEY `Environment`)"
  -q "INSERT INTO `Environment` (`Environment`, `Name`, `Value`, `Component_`) VALUES ('PATH', '=-*PATH', '[~];[INSTALLDIR]', 'Program')"
  -q "INSERT INTO `InstallExecuteSequence` (`Action`, `Sequence`) VALUES ('RemoveEnvironmentStrings', 3300)"
  -q "INSERT INTO `InstallExecuteSequence` (`Action`, `Sequence`) VALUES ('WriteEnvironmentStrings', 5200)"
  -q "INSERT INTO `CustomAction` (`Action`, `Type`, `Source`, `Target`) VALUES ('SetHelpLink', 51, 'ARPHELPLINK', '[INSTALLDIR]README.txt')"
  -q "INSERT INTO `InstallExecuteSequence` (`Action`, `Sequence`) VALUES ('SetHelpLink', 1010)"
  WORKING_DIRECTORY ${folder} COMMAND_ERROR_IS_FATAL ANY)
execute_process(COMMAND ${held} ${found_msibuild} package.msi
                        -s "${description}" "${publisher}" "${template}" "{${package_code}}"
                WORKING_DIRECTORY ${folder} COMMAND_ERROR_IS_FATAL ANY)
file(RENAME ${folder}/package.msi ${output})
