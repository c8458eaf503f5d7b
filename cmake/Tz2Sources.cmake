# Sources are collected per folder, so that adding a file needs no edit of the build files.
function(tz2_glob_sources out)
  set(result)
  foreach(dir ${ARGN})
    file(GLOB_RECURSE found CONFIGURE_DEPENDS
      ${CMAKE_SOURCE_DIR}/${dir}/*.cpp ${CMAKE_SOURCE_DIR}/${dir}/*.h)
    list(APPEND result ${found})
  endforeach()
  set(${out} ${result} PARENT_SCOPE)
endfunction()

# The standard headers nearly every file of the game reads, compiled once per target instead of
# once per file (they are most of what a file's compile parses). The test programs add
# GoogleTest's headers.
option(TZ2_PCH "Precompile the standard headers that most files read" ON)
set(TZ2_PCH_HEADERS <algorithm> <array> <cstdint> <cstdio> <cstdlib> <cstring> <memory> <string>
  <string_view> <utility> <vector>)
function(tz2_precompile target)
  if(TZ2_PCH)
    target_precompile_headers(${target} PRIVATE ${TZ2_PCH_HEADERS} ${ARGN})
  endif()
endfunction()

# The game's libraries and the sample-data generator are compiled as units of several files each
# (a unity build): the game's own headers are read once a unit instead of once a file, which is
# most of a build's time on a machine of few cores. A file's own names (an anonymous namespace's
# structs, constants and helpers) that another file of its library also uses stand in a
# namespace named after the file, with the anonymous namespace inside it, so that no other file
# of a unit meets them; the file's functions outside it that use them begin with
# `using namespace <file>;` (or name them `<file>::` in a body of one line). A new file whose
# names meet another's fails to compile in the unity build with a "redefinition" or an
# "ambiguous" error, or compiles and means something else there: its lookup of a name finds the
# earlier file's first (a constant of its own layout table shadowed by another file's constant
# of the same name). cmake/unity_check.py reads every unit before anything is compiled and fails
# the build on a file that uses a word an earlier file of its unit shows to it; the cure is the
# earlier file's own namespace. cmake/UnityApart.cmake lists the few files compiled on their own
# instead, each with its reason. TZ2_UNITY=OFF compiles every file on its own.
option(TZ2_UNITY "Compile the game's libraries in units of several files" ON)
include(${CMAKE_CURRENT_LIST_DIR}/UnityApart.cmake)
if(TZ2_UNITY)
  find_package(Python3 REQUIRED COMPONENTS Interpreter)
  add_custom_target(unity_check
    COMMAND Python3::Interpreter ${CMAKE_CURRENT_LIST_DIR}/unity_check.py ${CMAKE_SOURCE_DIR} ${CMAKE_BINARY_DIR}
    COMMENT "Checking the units of the unity build for names that meet"
    VERBATIM)
endif()
function(tz2_unity target)
  if(TZ2_UNITY)
    set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE 8)
    add_dependencies(${target} unity_check)
    set(apart)
    foreach(file ${TZ2_UNITY_APART})
      list(APPEND apart ${CMAKE_SOURCE_DIR}/${file})
    endforeach()
    if(apart)
      set_source_files_properties(${apart} TARGET_DIRECTORY ${target}
        PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
    endif()
  endif()
endfunction()

# How a parallel test run shares the machine. CTest's resource allocation
# (build/test_resources.json, which the test presets name) holds as many "cpus" as the machine
# has cores, and a number of "walks": every test takes a cpu, except the real-window walks, which
# take a walk. The walks spend most of their time waiting for the game's timers, so they run
# beside as many tests as there are cores instead of holding a core each; and no more than half
# as many walks as cores (two at least) run at once, so that they stay within their waits' limits
# on a busy machine. A run without the file (plain `ctest`) starts tests by -j alone.
function(tz2_write_test_resources)
  execute_process(COMMAND nproc OUTPUT_VARIABLE cores OUTPUT_STRIP_TRAILING_WHITESPACE RESULT_VARIABLE failed)
  if(failed OR NOT cores MATCHES "^[0-9]+$")
    cmake_host_system_information(RESULT cores QUERY NUMBER_OF_LOGICAL_CORES)
  endif()
  math(EXPR walks "${cores} / 2")
  if(walks LESS 2)
    set(walks 2)
  endif()
  file(WRITE ${CMAKE_BINARY_DIR}/test_resources.json
    "{\"version\": {\"major\": 1, \"minor\": 0}, \"local\": [{\"cpus\": [{\"id\": \"0\", \"slots\": ${cores}}], "
    "\"walks\": [{\"id\": \"0\", \"slots\": ${walks}}]}]}\n")
endfunction()

# Gives every test added so far in the calling folder its share: a walk (label "walk") or a cpu.
# The tests GoogleTest discovers take theirs through TZ2_UNIT_TEST_RESOURCES.
set(TZ2_UNIT_TEST_RESOURCES RESOURCE_GROUPS cpus:1)
function(tz2_share_test_resources)
  get_property(tests DIRECTORY PROPERTY TESTS)
  foreach(test ${tests})
    get_test_property(${test} LABELS labels)
    if("walk" IN_LIST labels)
      set_tests_properties(${test} PROPERTIES RESOURCE_GROUPS walks:1)
    else()
      set_tests_properties(${test} PROPERTIES RESOURCE_GROUPS cpus:1)
    endif()
  endforeach()
endfunction()
