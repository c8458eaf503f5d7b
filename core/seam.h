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
//     const uint8_t* (*DeploymentDemand)(int country) = [](int) -> const uint8_t* { return nullptr; };
//   };
//   // the rules call it
//   const uint8_t* plan = GetUpperCalls().DeploymentDemand(country);
//   // shell/screen_presentation.cpp (above)
//   UpperCalls calls;
//   calls.DeploymentDemand = ComputerDeploymentDemand;
//   InstallSeam(calls);
//
// Each seam's header names its getter (GetUpperCalls ...), a line over Seam<Calls>::Get().
#pragma once

#include <type_traits>

template <class Calls>
class Seam {
  // Only function pointers: a table is copied whole, and every entry is a call.
  static_assert(std::is_trivially_copyable_v<Calls> && sizeof(Calls) % sizeof(void (*)()) == 0,
                "a seam is a struct of function pointers");

 public:
  // The table in force: the one installed last, the defaults before any.
  static const Calls& Get() { return calls_; }
  // Takes the table whole (Calls{} puts the defaults back).
  static void Install(const Calls& calls) { calls_ = calls; }

 private:
  static inline Calls calls_{};
};

// Installs the table of its kind: InstallSeam(calls) for a table of UpperCalls ...
template <class Calls>
void InstallSeam(const Calls& calls) {
  Seam<Calls>::Install(calls);
}
