// A seam: the calls a lower part of the game makes into a part above it, which it may not
// include. The calls are a plain struct of function pointers, declared by the lower part; each
// member carries in its initialiser what the lower part does with nothing above it (nothing is
// shown, every question gets its default answer, a screen asked for ends as it opens), so a
// table made with `Calls{}` is whole and the lower part runs, and is tested, on its own. The
// part above installs its own functions when the frame is made; one table of each kind is in
// force at a time.
//
// Adding a call is one member below, with its default, and one assignment above:
//
//   // rules/upper_calls.h (below)
//   struct UpperCalls {
//     ...
//     // The demand of the computer's deployment plan (null: nowhere to deploy).
//     const uint8_t* (*DeploymentDemand)(int country) = [](int) -> const uint8_t* { return nullptr;
//     };
//   };
//   // the rules call it
//   const uint8_t* plan = GetUpperCalls().DeploymentDemand(country);
//   // shell/screen_presentation.cpp (above)
//   UpperCalls calls;
//   calls.DeploymentDemand = ComputerDeploymentDemand;
//   InstallSeam(calls);
//
// Each seam's header names its getter (GetUpperCalls ...), a line over SeamCalls<Calls>().
#pragma once

#include <type_traits>

namespace seam_tables {
// Only function pointers: a table is copied whole, and every entry is a call.
template <class Calls>
constexpr bool kIsCallTable = std::is_trivially_copyable_v<Calls> &&
                              sizeof(Calls) % sizeof(void (*)()) == 0;

// The table in force of each kind: the one installed last, the defaults before any.
template <class Calls>
inline Calls in_force{};

// Each kind installed goes back to its defaults with the rest of the game's state, when the game
// ends and before every test (the frame installs the screens' tables again when it is made):
// core/seam.cpp's registration runs the reset every kind adds here as the program starts.
bool AddSeamReset(void (*reset)());
template <class Calls>
inline const bool kResetAdded = AddSeamReset([] { in_force<Calls> = Calls{}; });
}  // namespace seam_tables

// The table in force of its kind.
template <class Calls>
const Calls& SeamCalls() {
  static_assert(seam_tables::kIsCallTable<Calls>, "a seam is a struct of function pointers");
  return seam_tables::in_force<Calls>;
}

// Installs the table of its kind whole: InstallSeam(calls) for a table of UpperCalls ...
// (InstallSeam(Calls{}) puts the defaults back).
template <class Calls>
void InstallSeam(const Calls& calls) {
  static_assert(seam_tables::kIsCallTable<Calls>, "a seam is a struct of function pointers");
  static_cast<void>(seam_tables::kResetAdded<Calls>);  // the kind's reset is added
  seam_tables::in_force<Calls> = calls;
}
