# The registry of resets (core/state_resets.h) names each registration after the source file it is
# made in: the compiler is given every file's name from the source folder on ("rules/movement.cpp"),
# in every build and every unit of the unity build.
add_compile_options(-fmacro-prefix-map=${CMAKE_SOURCE_DIR}/=)

# The state check (cmake/state_check.py) reads every file of the game before anything is compiled
# and fails the build on a file that keeps state that can change with no reset registered in that
# file, and no mark saying why none can matter. The folders of the game: core, model, the areas and
# the shell (the platform is restarted as a whole, and the tools and tests are not the game).
find_package(Python3 REQUIRED COMPONENTS Interpreter)
set(TZ2_STATE_CHECKED_FOLDERS core model ${TZ2_AREAS} shell)
set(state_check_sources)
foreach(folder ${TZ2_STATE_CHECKED_FOLDERS})
  file(GLOB_RECURSE found CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${folder}/*.cpp ${CMAKE_SOURCE_DIR}/${folder}/*.h)
  list(APPEND state_check_sources ${found})
endforeach()
add_custom_command(
  OUTPUT ${CMAKE_BINARY_DIR}/state.stamp
  COMMAND Python3::Interpreter ${CMAKE_SOURCE_DIR}/cmake/state_check.py ${CMAKE_SOURCE_DIR}
          --stamp ${CMAKE_BINARY_DIR}/state.stamp ${TZ2_STATE_CHECKED_FOLDERS}
  DEPENDS ${state_check_sources} ${CMAKE_SOURCE_DIR}/cmake/state_check.py ${CMAKE_SOURCE_DIR}/cmake/cxx_scan.py
  COMMENT "Checking that the state the game's files keep has a reset"
  VERBATIM)
add_custom_target(state_check DEPENDS ${CMAKE_BINARY_DIR}/state.stamp)
