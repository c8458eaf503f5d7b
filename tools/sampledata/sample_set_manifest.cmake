# The sample set's manifest: one line "<md5> <path>" for every file the generator wrote into the
# program folder (the programs, the build's stamp and whatever a player's game adds later, its
# settings file and saved games, are not the set's).
#   cmake -DFOLDER=<build>/bin -DMANIFEST=<file> -DMODE=write -P sample_set_manifest.cmake
#     records the set as the build made it;
#   cmake -DFOLDER=<build>/bin -DMANIFEST=<file> -DMODE=check -P sample_set_manifest.cmake
#     fails, naming every file, when a file of the record is missing or its bytes changed.
if(NOT FOLDER OR NOT MANIFEST OR NOT MODE)
  message(FATAL_ERROR "sample set manifest: FOLDER, MANIFEST and MODE are needed")
endif()

# The manifest of the folder as it is now, in ${out}. The names are the set's own bytes (CP932
# among them), so they are compared as text, never taken apart.
function(list_set folder out)
  file(GLOB_RECURSE files RELATIVE "${folder}" LIST_DIRECTORIES false "${folder}/*")
  list(SORT files)
  set(lines "")
  foreach(f IN LISTS files)
    if(f MATCHES "\\.(stamp|lock|INI|ini|so)$" OR IS_SYMLINK "${folder}/${f}")
      continue()
    endif()
    # The programs of the build folder are executables without an ending, beside the set's
    # files, which all have one; a program the linker is still writing (the build links side by
    # side with the generation) has no ELF header yet, so its name is what leaves it out.
    if(NOT f MATCHES "[/.]")
      continue()
    endif()
    file(READ "${folder}/${f}" head LIMIT 4 HEX)
    if(head STREQUAL "7f454c46")
      continue()
    endif()
    file(MD5 "${folder}/${f}" sum)
    string(APPEND lines "${sum} ${f}\n")
  endforeach()
  set(${out} "${lines}" PARENT_SCOPE)
endfunction()

if(MODE STREQUAL "write")
  list_set("${FOLDER}" lines)
  file(WRITE "${MANIFEST}.new" "${lines}")
  file(RENAME "${MANIFEST}.new" "${MANIFEST}")
elseif(MODE STREQUAL "check")
  if(NOT EXISTS "${MANIFEST}")
    message(FATAL_ERROR "sample set manifest: ${MANIFEST} is missing (build the sampledata_run target)")
  endif()
  file(READ "${MANIFEST}" recorded)
  list_set("${FOLDER}" now)
  string(REPLACE "\n" ";" lines "${recorded}")
  set(changed "")
  set(count 0)
  foreach(line IN LISTS lines)
    if(line STREQUAL "")
      continue()
    endif()
    math(EXPR count "${count} + 1")
    string(FIND "${now}" "${line}\n" at)
    if(at EQUAL -1)
      string(SUBSTRING "${line}" 33 -1 f)
      string(APPEND changed "  changed or missing: ${f}\n")
    endif()
  endforeach()
  if(count EQUAL 0)
    message(FATAL_ERROR "sample set manifest: ${MANIFEST} records no file")
  endif()
  if(changed)
    message(FATAL_ERROR "The sample set in ${FOLDER} is no longer as the build made it:\n${changed}")
  endif()
  message(STATUS "The sample set's ${count} files are as the build made them")
else()
  message(FATAL_ERROR "sample set manifest: MODE is write or check")
endif()
