# The registry of resets (core/state_resets.h) names each registration after the source file it is
# made in: the compiler is given every file's name from the source folder on ("rules/movement.cpp"),
# in every build, and in every unit of a test program.
add_compile_options(-fmacro-prefix-map=${CMAKE_SOURCE_DIR}/=)

# The state check (cmake/state_check.py) reads every file of the game as clang reads it, with the
# flags of the compile database, and fails on a variable that can change that the reset its file
# registers does not put back, unless a mark says why none can matter. Reading the whole game
# takes clang minutes, not seconds, so it is a test (tests/CMakeLists.txt, StateOfEveryGameFileHasAReset)
# rather than a step of the build. The folders of the game: core, model, the areas and the shell
# (the platform is restarted as a whole, and the tools and tests are not the game).
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(TZ2_STATE_CHECKED_FOLDERS core model ${TZ2_AREAS} shell)
