// The resets of the state the modules keep outside the game blocks and outside any window's or
// screen's own state: a module that keeps such state (a choice remembered between calls, a kept
// picture, a table that is filled once) gives one function that puts it back as the program has
// it at start, and joins the registry with it by an object in its own source file:
//
//   const StateReset kRulesSpecialSkillsReset(ResetStage::kAreas, "rules/special_skills", ResetSkillSelection);
//
// The object sits beside the state it resets, so whichever program links the state runs the
// registration too (a static library's object file comes whole or not at all). It is named after
// its file, so that files compiled together in one unit keep theirs apart.
#pragma once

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
  // name: the module's folder and file ("rules/special_skills"); reset: a function without
  // arguments (a lambda without captures will do).
  StateReset(ResetStage stage, const char* name, void (*reset)());
  StateReset(const StateReset&) = delete;
  StateReset& operator=(const StateReset&) = delete;
};

// Runs every reset of the stages from first to last, inclusive.
void RunStateResets(ResetStage first, ResetStage last);
