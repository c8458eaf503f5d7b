// A spy on the battle of an attack: installed over the presentation of the rules (the game's
// screens, as the test reset installs them), it writes down each call that shows the battle
// with the attacker's and defender's strengths and the attacker's ammunition as they are at the
// call, then passes every call on, so the screens show what they show without it. A test's own
// recorders (a map view that watches the animation) write into the same log, so the order of the
// whole presentation can be read back.
#pragma once

#include <string>
#include <vector>

#include "model/troop.h"
#include "rules/combat_record.h"
#include "rules/presentation.h"

namespace presentation_spy {

struct Call {
  std::string name;
  // The mode the call was made with, then the attacker's strength, the defender's strength and
  // the attacker's ammunition in its attack slot (-1 where there is none).
  int values[4];
};

inline std::vector<Call>& Calls() {
  static std::vector<Call> calls;
  return calls;
}

inline void Record(const char* name, int mode, const CombatRecord* record) {
  int attacker = -1, defender = -1, ammo = -1;
  if (record != nullptr) {
    Troop t;
    if (t.Attach(record->GetAttacker())) {
      attacker = t.GetStrength();
      if (record->GetAttackerSlot() != COMBAT_SLOT_NONE)
        ammo = t.GetAmmo(record->GetAttackerSlot());
    }
    if (t.Attach(record->GetDefender(0))) defender = t.GetStrength();
  }
  Calls().push_back(Call{name, {mode, attacker, defender, ammo}});
}

inline bool Called(const char* name) {
  for (const Call& c : Calls()) {
    if (c.name == name) return true;
  }
  return false;
}

// The presentation the spy was installed over, which it passes every call on to.
inline RulesPresentation& Inner() {
  static RulesPresentation inner;
  return inner;
}

// Installs the spy over the presentation installed now, with an empty log, for its own length:
// the result box of the battle is written down before the screens show it.
class SpyScope {
 public:
  SpyScope() {
    Calls().clear();
    Inner() = Presentation();
    RulesPresentation spy = Inner();
    spy.ShowCombatResult = [](CombatRecord* record) {
      Record("ShowCombatResult", 0, record);
      Inner().ShowCombatResult(record);
    };
    InstallSeam(spy);
  }
  ~SpyScope() {
    InstallSeam(Inner());
    Calls().clear();
  }
  SpyScope(const SpyScope&) = delete;
  SpyScope& operator=(const SpyScope&) = delete;
};

}  // namespace presentation_spy
