// The resets of the state the modules keep outside the game blocks and outside any window's or
// screen's own state: a module that keeps such state (a choice remembered between calls, a kept
// picture, a table that is filled once) gives one function that puts it back as the program has
// it at start, and joins the registry with it by an object in its own source file:
//
//   const StateReset kStateReset(ResetStage::kAreas, ResetSkillSelection);
//
// The object sits beside the state it resets, so whichever program links the state runs the
// registration too (a static library's object file comes whole or not at all). The registration
// is named after the source file it is made in ("rules/special_skills" for
// rules/special_skills.cpp): the build gives the compiler the file names from the source folder
// on (cmake/StateCheck.cmake), and no name is typed by hand. The build's state check
// (cmake/state_check.py) refuses a game file that keeps state and makes no registration of its
// own, unless the state is marked with why no reset can matter to it.
#pragma once

#include <source_location>

// The order in which the resets run: the shell first, while what its windows point at below it
// is still there; then the areas; the media after them, as they close what they hold through
// the platform; core last. Within a stage the resets run in the order of their names, whatever
// order the program's files were linked in.
enum class ResetStage {
  kShell,
  kAreas,
  kMedia,
  kCore,
};

class StateReset {
 public:
  // reset: a function without arguments (a lambda without captures will do). The registration
  // takes its name from the file the object is defined in.
  StateReset(ResetStage stage, void (*reset)(),
             std::source_location made_in = std::source_location::current());
  StateReset(const StateReset&) = delete;
  StateReset& operator=(const StateReset&) = delete;
};

// Runs every reset of the stages from first to last, inclusive.
void RunStateResets(ResetStage first, ResetStage last);
