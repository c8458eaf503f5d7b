#include "ui/corps_troops.h"

#include "core/state_resets.h"
#include "model/troop.h"

namespace {
constexpr int kCorpsTroopsMax = 20;
int g_corps = 0;
}  // namespace

// The troops of a corps, at most 20; the corps is remembered so that -1 counts it again.
int CountCorpsTroops(int corps) {
  if (corps != -1) g_corps = corps;
  int count = 0;
  Troop t;
  for (int i = 0; i < kTroopCount && count < kCorpsTroopsMax; ++i) {
    if (!t.Attach(i) || t.GetWeaponId() == 0xFFFF) continue;
    if (t.GetCorps() == g_corps) ++count;
  }
  return count;
}

namespace {
const StateReset kUiCorpsTroopsReset(ResetStage::kAreas, [] { g_corps = 0; });
}  // namespace
