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

# Every file of the game's libraries and tools is compiled on its own, so a file's own helpers
# stay its own in a plain anonymous namespace. What most files of a target read is precompiled
# once for that target instead of parsed once per file: the standard headers nearly every file
# reads (TZ2_PCH_HEADERS), and a target's own list (TZ2_PCH_<target>) of the headers many of its
# files read besides, where they pay: the platform's and the areas' standard containers and
# function wrappers. The game's own headers are light beside the standard ones: precompiled, they
# made no file faster, and every file of the target would be compiled again when one changed. The
# test programs add GoogleTest's headers.
option(TZ2_PCH "Precompile the headers that most files of a target read" ON)
set(TZ2_PCH_HEADERS <algorithm> <array> <cstdint> <cstdio> <cstdlib> <cstring> <memory> <string>
  <string_view> <utility> <vector>)
set(TZ2_PCH_platform <deque> <functional> <map> <tuple> <unordered_map>)
set(TZ2_PCH_tz2_areas <functional> <source_location> <tuple> <unordered_map>)
function(tz2_precompile target)
  if(TZ2_PCH)
    target_precompile_headers(${target} PRIVATE ${TZ2_PCH_HEADERS} ${TZ2_PCH_${target}} ${ARGN})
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
